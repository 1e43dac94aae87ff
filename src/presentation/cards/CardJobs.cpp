/*
 * Turns a page count and copy options into the print jobs of a plan; only uncollated printing to a
 * printer hands repetition to the printer.
 */
#include "CardJobs.h"

CardJobPlan PlanCardJobs(int pageCount, int copies, bool collate, bool singleDocument) {
    CardJobPlan plan;
    if (singleDocument) {
        std::vector<int> pages;
        if (collate) {
            for (int copy = 0; copy < copies; ++copy)
                for (int page = 0; page < pageCount; ++page)
                    pages.push_back(page);
        } else {
            for (int page = 0; page < pageCount; ++page)
                pages.insert(pages.end(), copies, page);
        }
        plan.jobs.push_back(std::move(pages));
        return plan;
    }
    if (collate) {
        std::vector<int> deck;
        for (int page = 0; page < pageCount; ++page)
            deck.push_back(page);
        plan.jobs.assign(copies, deck);
    } else {
        plan.printerCopies = copies;
        for (int page = 0; page < pageCount; ++page)
            plan.jobs.push_back({page});
    }
    return plan;
}
