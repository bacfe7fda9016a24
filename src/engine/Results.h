// The arithmetic of results. Hosts compare stored records with new ones, so the formulas and the
// reset values must stay as they are, odd as some look.
#pragma once

#include <span>

#include "engine/Wyniki.h"
#include "verbotile/TrnResults.h"

// Leaves the host's two values, Percent and UsrBreak.
void ResetResults(TRN_RESULTS& record);
// The summary of a series, without its score.
TRN_RESULTS SummarizeSeries(std::span<const CWyniki> tasks);
// From -100 to 100; corrections and time-outs pull it toward 0. The series has tasks.
float SeriesScore(const TRN_RESULTS& series);
// Score and MeanTime become sums, which the caller divides.
void AccumulateResults(TRN_RESULTS& total, const TRN_RESULTS& series);
