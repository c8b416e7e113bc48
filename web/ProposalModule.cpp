// The wizard as the web page sees it: the jack proposed on each thread of the table, as
// "select --analyse --json" gives it, with the texts the page shows beside it.
#include "AnalysisCommand.h"
#include "BatchRequest.h"
#include "ErrorText.h"
#include "JackProposal.h"
#include "JsonOutput.h"
#include "JsonText.h"
#include "Output.h"

#include <emscripten/bind.h>

#include <string>

namespace screwjack::web {
namespace {

using cli::Json;

// A request line as batch takes it ({"fields": {...}, "parameters": {...}}), the wizard run on
// the default design under its fields and parameters: what "select --analyse --json" prints
// ("rows", "passing", "proposal", "error"), each row with what was sized in words ("sized", empty
// after an error) and its error as the error box shows it ("errorBox"), and the wizard's texts:
// "title", "intro", "columns", "take" and "summary" (the proposed jack, or that none passes); an
// error of the design's own also as the error box shows it ("errorBox"). A wrong request gives
// {"error": {"kind": "UsageError", "message"}, "errorBox"}.
std::string Propose(const std::string& request) {
    try {
        const cli::BatchRequest parsed = cli::ParseBatchRequest(request);
        const cli::FieldValues values = cli::RequestValues(parsed, cli::FieldValues());
        const std::vector<cli::RowResult> rows =
            cli::SelectThreadsByAnalysis(values, values.AsDesign().parameters);
        std::string members;
        cli::JsonText text(members);
        text.BeginObject();
        cli::WriteSelectionJsonMembers(text, rows);
        text.EndObject();
        Json result = Json::parse(members);
        const JackProposal* proposed = nullptr;
        for (std::size_t i = 0; i < rows.size() && i < result["rows"].size(); ++i) {
            const cli::RowResult& row = rows[i];
            Json& shown = result["rows"][i];
            shown["sized"] = row.outcome == cli::RunOutcome::Error ? std::string()
                                                                   : SizedValuesText(*row.proposal);
            shown["errorBox"] = row.error ? Json(ErrorBoxText(row.error->message)) : Json(nullptr);
            if (!proposed && row.outcome == cli::RunOutcome::Completed) proposed = &*row.proposal;
        }
        if (const std::optional<cli::RunError> error = cli::SelectionInputError(rows))
            result["errorBox"] = ErrorBoxText(error->message);
        result["title"] = kProposalTitle;
        result["intro"] = kProposalIntro;
        result["columns"] = kProposalColumns;
        result["take"] = kProposalTakeCaption;
        result["command"] = kProposalCommandCaption;
        result["summary"] = ProposedJackText(proposed);
        return cli::JsonLine(result);
    } catch (const Exception& failure) {
        return cli::JsonLine(
            Json{{"error", Json{{"kind", failure.KindName()}, {"message", failure.Message()}}},
                 {"errorBox", ErrorBoxText(failure.Message())}});
    }
}

} // namespace
} // namespace screwjack::web

EMSCRIPTEN_BINDINGS(screwjack_proposal) {
    emscripten::function("propose", &screwjack::web::Propose);
}
