#pragma once

#include "Arguments.h"
#include "BatchOutput.h"
#include "FieldValues.h"

#include <string>

namespace screwjack::cli {

// What a command gave for one line of a batch: the exit status it would end with on its own,
// and its result in the batch's format.
struct CommandOutput {
    int status = 0;
    std::string json; // JSON lines: the members of the object the command's --json writes
    CsvValues csv;    // CSV: its values for the columns
};

// A command a batch line may ask for; values holds the fields and the parameters of the full
// analysis, which only analyse reads.
struct BatchCommand {
    Command command;
    CommandOutput (*run)(const FieldValues& values, BatchFormat format);
};

// The entry for a command, or nullptr when batch lines cannot ask for it (table, design,
// batch).
const BatchCommand* FindBatchCommand(Command command);

} // namespace screwjack::cli
