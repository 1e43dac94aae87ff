#pragma once

#include <vector>

// How the pages of a deck of cards go to the printer: which pages each print job holds, in order, and how
// many times the printer itself repeats every page.
struct CardJobPlan {
    int printerCopies = 1;
    std::vector<std::vector<int>> jobs; // page numbers from 0
};

// A printer: collated copies are whole decks, each a job of its own; uncollated copies are repeated by the
// printer, one page per job so that it repeats each page before the next.
// A single document (a PDF file) cannot hold jobs or ask a printer to repeat: its pages are repeated inside
// it, whole decks one after the other when collated, each page in turn when not.
CardJobPlan PlanCardJobs(int pageCount, int copies, bool collate, bool singleDocument);
