#include "FormulaPieces.h"

#include <array>

namespace screwjack::report {

namespace {

// Symbols that carry an index, as base and subscript. Only whole words are matched, so "E295"
// or "atan" stay as they are.
struct IndexedSymbol {
    const char16_t* word;
    qsizetype baseLength;
};

constexpr std::array<IndexedSymbol, 46> kIndexedSymbols{{
    {u"d2", 1}, {u"d3", 1},   {u"D1", 1},   {u"A3", 1},   {u"Dz", 1},   {u"Dw", 1},   {u"lw", 1},
    {u"σc", 1}, {u"σkr", 1},  {u"σz", 1},   {u"λgr", 1},  {u"Tt", 1},   {u"To", 1},   {u"Tl", 1},
    {u"ηt", 1}, {u"τn", 1},   {u"τs", 1},   {u"μo", 1},   {u"nmin", 1}, {u"pdop", 1}, {u"ktn", 1},
    {u"kg", 1}, {u"kc", 1},   {u"ks", 1},   {u"Re", 1},   {u"Fr", 1},   {u"dd", 1},   {u"Hn", 1},
    {u"Hf", 1}, {u"Dn", 1},   {u"Dk", 1},   {u"hk", 1},   {u"kn", 1},   {u"kt", 1},   {u"σg", 1},
    {u"pk", 1}, {u"nr", 1},   {u"zmin", 1}, {u"Lmax", 1}, {u"lf", 1},   {u"nw", 1},   {u"Ph", 1},
    {u"D4", 1}, {u"gmin", 1}, {u"σE", 1},   {u"λ1", 1},
}};

// A symbol's index is letters or decimal digits; a superscript ("σc²") is a power, not part of
// the symbol.
bool IsWordCharacter(QChar c) {
    return c.isLetter() || c.isDigit();
}

// The position of the bracket that closes the one at open, or -1.
qsizetype ClosingBracket(QStringView text, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == u'(') ++depth;
        if (text[i] == u')' && --depth == 0) return i;
    }
    return -1;
}

class Typesetter {
  public:
    std::vector<FormulaPiece> pieces;

    void Set(QStringView text, bool radicand) {
        qsizetype i = 0;
        while (i < text.size()) {
            const QChar c = text[i];
            if ((c == u'√' || c == u'∛') && i + 1 < text.size() && text[i + 1] == u'(') {
                const qsizetype close = ClosingBracket(text, i + 1);
                if (close > 0) {
                    Add(QString(c), false, radicand);
                    Set(text.mid(i + 2, close - i - 2), true);
                    i = close + 1;
                    continue;
                }
            }
            // A word starts with a letter; a number with its index-like digits is no symbol.
            if (c.isLetter()) {
                qsizetype end = i;
                while (end < text.size() && IsWordCharacter(text[end]))
                    ++end;
                SetWord(text.mid(i, end - i), radicand);
                i = end;
                continue;
            }
            Add(QString(c), false, radicand);
            ++i;
        }
    }

  private:
    void SetWord(QStringView word, bool radicand) {
        for (const IndexedSymbol& symbol : kIndexedSymbols) {
            if (word == QStringView(symbol.word)) {
                Add(word.left(symbol.baseLength).toString(), false, radicand);
                Add(word.mid(symbol.baseLength).toString(), true, radicand);
                return;
            }
        }
        Add(word.toString(), false, radicand);
    }

    void Add(const QString& text, bool subscript, bool radicand) {
        if (!pieces.empty() && pieces.back().subscript == subscript &&
            pieces.back().radicand == radicand) {
            pieces.back().text += text;
            return;
        }
        pieces.push_back({text, subscript, radicand});
    }
};

} // namespace

std::vector<FormulaPiece> FormulaPieces(const QString& formula) {
    Typesetter typesetter;
    typesetter.Set(formula, false);
    return std::move(typesetter.pieces);
}

std::vector<FormulaPiece> FormulaPieces(std::string_view formula) {
    return FormulaPieces(QString::fromUtf8(formula.data(), qsizetype(formula.size())));
}

} // namespace screwjack::report
