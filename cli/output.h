#pragma once
// How gridwright-cli prints result rows and boards: text or JSON.
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "core/board_model.h"
#include "core/result_row.h"

namespace gw::cli {

// A JSON string literal; bytes of 128 and above become the code point of the
// same value.
std::string JsonString(std::string_view text);

// Prints rows in list order (or as --sort orders them) as WORD TAB POINTS TAB
// LENGTH TAB IMAGE lines, the status text on the error stream; or, with --json,
// one document holding both. Returns kDone, or kUsage for a bad --sort.
int PrintRows(Context& ctx, std::vector<ResultRow> rows, const std::string& status);

// The {"cells": [[15 texts] x 15 rows]} document of a board.
std::string BoardJson(const BoardModel& board);

// Writes the board's file bytes, as Save As would write them, or with --json its
// BoardJson document.
void PrintBoard(Context& ctx, const BoardModel& board);

}  // namespace gw::cli
