/*
 * Tests that MATCH scores a query against a text from 0 to 100, that the NoCase and WordOnly
 * options change the score, and that KILL sets NoCase back to 0.
 */
#include "platform/global/FUZZYCLASS.h"

#include <gtest/gtest.h>

namespace {

TEST(FUZZYCLASS, OptionsChangeHowWordsMatch) {
    FUZZYCLASS fuzzy;
    fuzzy.INIT();
    fuzzy.SETOPTION(FUZZYCLASS::NoCase, 1);
    fuzzy.SETOPTION(FUZZYCLASS::WordOnly, 0);
    EXPECT_EQ(fuzzy.MATCH("Acme Steel Supply", "steel acme"), 100);
    // With WordOnly off, "stee" matches part of "Steel" but "pipe" matches nothing: one word of
    // two gives 50.
    EXPECT_EQ(fuzzy.MATCH("Acme Steel Supply", "stee pipe"), 50); // parts of words count
    EXPECT_EQ(fuzzy.MATCH("Acme", ""), 0);
    fuzzy.SETOPTION(FUZZYCLASS::WordOnly, 1);
    EXPECT_EQ(fuzzy.MATCH("Acme Steel Supply", "stee pipe"), 0);
    fuzzy.SETOPTION(FUZZYCLASS::NoCase, 0);
    // Case now counts, so "steel" misses "Steel" while "Acme" matches, giving 50.
    EXPECT_EQ(fuzzy.MATCH("Acme Steel Supply", "steel Acme"), 50);
    fuzzy.KILL();
    EXPECT_EQ(fuzzy.option(FUZZYCLASS::NoCase), 0);
}

} // namespace
