#pragma once

#include "ReportSaver.h"

// The save dialog with the three file types, opened on the offered name (with its folder) and
// type; it replaces an existing file without asking.
std::optional<SaveDialogChoice> RunSaveDialog(QWidget* parent, const SaveDialogChoice& offered);
