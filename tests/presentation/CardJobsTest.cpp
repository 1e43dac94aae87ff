/*
 * Checks PlanCardJobs, which turns a page count, a number of copies and the collate and
 * single-document choices into a copy count for the printer and a list of jobs, each job a list of
 * page indices. For a printer, collated copies repeat the whole deck as separate jobs, while
 * uncollated copies become one job per page that the printer repeats. For a single document, all
 * copies go into one job in deck or page order.
 */
#include "CardJobs.h"

#include <gtest/gtest.h>

namespace {

using Jobs = std::vector<std::vector<int>>;

struct JobCase {
    const char* what;
    int pages, copies;
    bool collate, singleDocument;
    int printerCopies;
    Jobs jobs;
};

// PrintTo makes gtest show each case by its description instead of dumping the struct's bytes.
void PrintTo(const JobCase& c, std::ostream* os) {
    *os << c.what;
}

class CardJobs : public ::testing::TestWithParam<JobCase> {};

TEST_P(CardJobs, SendsThePagesAsPlanned) {
    const JobCase& c = GetParam();
    const CardJobPlan plan = PlanCardJobs(c.pages, c.copies, c.collate, c.singleDocument);
    EXPECT_EQ(plan.printerCopies, c.printerCopies);
    EXPECT_EQ(plan.jobs, c.jobs);
}

// Only the uncollated printer case leaves repeating to the printer (printerCopies 3); every other
// case repeats the pages itself in the jobs.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardJobs,
    ::testing::Values(JobCase{"one copy is one job", 2, 1, true, false, 1, Jobs{{0, 1}}},
                      JobCase{"collated copies on a printer: one job per deck", 2, 3, true, false, 1,
                              Jobs{{0, 1}, {0, 1}, {0, 1}}},
                      JobCase{"uncollated copies on a printer: one job per page, repeated by the printer", 2,
                              3, false, false, 3, Jobs{{0}, {1}}},
                      JobCase{"collated copies in a PDF: decks one after the other", 2, 3, true, true, 1,
                              Jobs{{0, 1, 0, 1, 0, 1}}},
                      JobCase{"uncollated copies in a PDF: each page repeated in turn", 2, 3, false, true, 1,
                              Jobs{{0, 0, 0, 1, 1, 1}}}));

} // namespace
