#include "DesignModel.h"

#include <QUndoCommand>

#include <utility>

namespace screwjack::ui {

// One change of the design on its history. Consecutive edits of one field, or of one parameter,
// merge into one command, as typing a number is one change.
class DesignCommand : public QUndoCommand {
  public:
    explicit DesignCommand(DesignModel& model) : model_(model) {}

  protected:
    void ApplyField(FieldName name, const std::string& text) { model_.ApplyField(name, text); }
    void ApplyParameters(const AnalysisParameterTexts& texts) { model_.ApplyParameters(texts); }
    void ApplyDesign(const EditedDesign& design) { model_.ApplyDesign(design); }

  private:
    DesignModel& model_;
};

namespace {

// Command ids for merging: one per field and one per parameter.
constexpr int kFieldCommandBase = 1000;
constexpr int kParameterCommandBase = 2000;

// Whether the text became the other as one key makes it: one character typed (over a selection
// or not), or one deleted. A cut, a paste or a thread picked is not.
bool OneKeystroke(const std::string& before, const std::string& after) {
    const QString from = QString::fromStdString(before), to = QString::fromStdString(after);
    qsizetype prefix = 0;
    while (prefix < from.size() && prefix < to.size() && from[prefix] == to[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < from.size() - prefix && suffix < to.size() - prefix &&
           from[from.size() - 1 - suffix] == to[to.size() - 1 - suffix])
        ++suffix;
    const qsizetype removed = from.size() - prefix - suffix, added = to.size() - prefix - suffix;
    return added == 1 || (added == 0 && removed == 1);
}

class FieldEdit final : public DesignCommand {
  public:
    FieldEdit(DesignModel& model, FieldName name, std::string before, std::string after)
        : DesignCommand(model), name_(name), keystroke_(OneKeystroke(before, after)),
          before_(std::move(before)), after_(std::move(after)) {
        setText(QStringLiteral("zmiana pola %1").arg(QString::fromUtf8(Field(name).symbol)));
    }
    void redo() override { ApplyField(name_, after_); }
    void undo() override { ApplyField(name_, before_); }
    int id() const override { return kFieldCommandBase + static_cast<int>(name_); }
    // Keys typed one after another are one change; a cut or a paste is a change of its own, and
    // so is the first key after it.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const FieldEdit*>(other);
        if (!keystroke_ || !next->keystroke_) return false;
        after_ = next->after_;
        return true;
    }

  private:
    FieldName name_;
    bool keystroke_; // the last change merged in was one key's
    std::string before_, after_;
};

// The one parameter two sets of texts differ in, or nothing when they differ in none or several.
std::optional<AnalysisParameter> OnlyDifference(const AnalysisParameterTexts& a,
                                                const AnalysisParameterTexts& b) {
    std::optional<AnalysisParameter> found;
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        if (a.Text(info.parameter) == b.Text(info.parameter)) continue;
        if (found) return std::nullopt;
        found = info.parameter;
    }
    return found;
}

class ParameterEdit final : public DesignCommand {
  public:
    ParameterEdit(DesignModel& model, AnalysisParameterTexts before, AnalysisParameterTexts after)
        : DesignCommand(model), before_(std::move(before)), after_(std::move(after)),
          changed_(OnlyDifference(before_, after_)),
          keystroke_(changed_ && OneKeystroke(before_.Text(*changed_), after_.Text(*changed_))) {
        setText(changed_ ? QStringLiteral("zmiana parametru %1")
                               .arg(QString::fromUtf8(Parameter(*changed_).symbol))
                         : QStringLiteral("zmiana parametrów"));
    }
    void redo() override { ApplyParameters(after_); }
    void undo() override { ApplyParameters(before_); }
    int id() const override {
        return changed_ ? kParameterCommandBase + static_cast<int>(*changed_) : -1;
    }
    // As a field's: keys typed one after another are one change; a material picked, a paste or
    // a text put in whole is a change of its own.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const ParameterEdit*>(other);
        if (!keystroke_ || !next->keystroke_) return false;
        after_ = next->after_;
        return true;
    }

  private:
    AnalysisParameterTexts before_, after_;
    std::optional<AnalysisParameter> changed_;
    bool keystroke_; // the last change merged in was one key's
};

class DesignReplacement final : public DesignCommand {
  public:
    DesignReplacement(DesignModel& model, EditedDesign before, EditedDesign after)
        : DesignCommand(model), before_(std::move(before)), after_(std::move(after)) {
        setText(after_.path.isEmpty() ? QStringLiteral("nowy projekt")
                                      : QStringLiteral("otwarcie projektu"));
    }
    void redo() override { ApplyDesign(after_); }
    void undo() override { ApplyDesign(before_); }

  private:
    EditedDesign before_, after_;
};

} // namespace

DesignModel::DesignModel(QObject* parent) : QObject(parent) {
    state_.texts = design::DefaultDesign();
}

std::string DesignModel::FieldText(FieldName name) const {
    return state_.texts.Text(name);
}

void DesignModel::SetFieldText(FieldName name, const std::string& text) {
    const std::string& held = state_.texts.Text(name);
    if (held == text) return;
    history_.push(new FieldEdit(*this, name, held, text));
}

void DesignModel::SetParameters(const AnalysisParameterTexts& texts) {
    if (state_.texts.parameters == texts) return;
    history_.push(new ParameterEdit(*this, state_.texts.parameters, texts));
}

void DesignModel::Replace(const design::Design& design, const QString& path) {
    EditedDesign next;
    next.texts = design;
    next.path = path;
    next.saved = path.isEmpty() ? std::nullopt : std::optional<design::Design>(design);
    history_.push(new DesignReplacement(*this, state_, std::move(next)));
}

void DesignModel::MarkSaved(const QString& path) {
    state_.path = path;
    state_.saved = state_.texts;
    emit StateChanged();
}

void DesignModel::ApplyField(FieldName name, const std::string& text) {
    state_.texts.Text(name) = text;
    emit FieldEdited(name);
    emit StateChanged();
}

void DesignModel::ApplyParameters(const AnalysisParameterTexts& texts) {
    state_.texts.parameters = texts;
    emit ParametersEdited();
    emit StateChanged();
}

void DesignModel::ApplyDesign(const EditedDesign& design) {
    state_ = design;
    emit Replaced();
    emit StateChanged();
}

} // namespace screwjack::ui
