// A training's results in words: for a program that reads the host's output, and for the trainer.
#pragma once

#include <vector>

#include "verbotile/TrnResults.h"

// "Wyniki: " and "Name=value;" for each field.
AnsiString ResultsLine(const TRN_RESULTS& results);

// Up to eight short phrases.
std::vector<AnsiString> ResultsPhrases(const TRN_RESULTS& results);
