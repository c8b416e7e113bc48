#include "RtfFormat.h"

#include "CodePage1250.h"
#include "Colors.h"
#include "ReportFont.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <vector>

namespace screwjack::report {

namespace {

QRgb ToQRgb(screwjack::Rgb rgb) {
    return qRgb(rgb.red, rgb.green, rgb.blue);
}

class RtfWriter {
  public:
    QByteArray Document(const QTextDocument& report) {
        const QByteArray body = Body(report);
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045{\\fonttbl{\\f0\\fnil"
                         "\\fcharset238 ";
        out += kReportFontName;
        out += ";}}\r\n{\\colortbl ;";
        for (const QRgb color : colors_)
            out += "\\red" + QByteArray::number(qRed(color)) + "\\green" +
                   QByteArray::number(qGreen(color)) + "\\blue" + QByteArray::number(qBlue(color)) +
                   ';';
        out +=
            "}\r\n\\viewkind4\\uc1\\pard\\f0\\fs" + QByteArray::number(2 * kReportFontPoints) + ' ';
        out += body;
        out += "}\r\n";
        return out;
    }

  private:
    QByteArray Body(const QTextDocument& report) {
        QByteArray body;
        int currentColor = 0;
        const QTextBlock last = report.lastBlock();
        for (QTextBlock block = report.firstBlock(); block.isValid(); block = block.next()) {
            // The report's own closing line break leaves an empty last block: it holds no line.
            if (block == last && block.text().isEmpty()) break;
            for (auto run = block.begin(); !run.atEnd(); ++run) {
                const QTextFragment fragment = run.fragment();
                if (!fragment.isValid()) continue;
                const int color = ColorIndex(fragment.charFormat());
                if (color != currentColor) {
                    body += "\\cf" + QByteArray::number(color) + ' ';
                    currentColor = color;
                }
                AppendText(fragment.text(), body);
            }
            if (block != last) body += "\\par\r\n";
        }
        return body;
    }

    // 0 for text without a colour of its own, which shows in the default text colour.
    int ColorIndex(const QTextCharFormat& format) {
        if (!format.hasProperty(QTextFormat::ForegroundBrush) ||
            format.foreground().style() == Qt::NoBrush)
            return 0;
        const QRgb color = format.foreground().color().rgb();
        for (std::size_t i = 0; i < colors_.size(); ++i)
            if (colors_[i] == color) return static_cast<int>(i) + 1;
        colors_.push_back(color);
        return static_cast<int>(colors_.size());
    }

    void AppendText(const QString& text, QByteArray& out) {
        for (const char32_t character : text.toUcs4()) {
            switch (character) {
            case '\\':
            case '{':
            case '}':
                out += '\\';
                out += static_cast<char>(character);
                continue;
            case '\t':
                out += "\\tab ";
                continue;
            case QChar::LineSeparator:
                out += "\\line ";
                continue;
            }
            if (character >= 0x20 && character < 0x7F) {
                out += static_cast<char>(character);
            } else if (const auto byte = codePage_.Encode(character)) {
                out += "\\'" + QByteArray::number(*byte, 16).rightJustified(2, '0');
            } else {
                AppendUnicodeEscape(character, out);
            }
        }
    }

    // \uN takes a signed 16-bit UTF-16 unit; "?" is what readers without Unicode show.
    static void AppendUnicodeEscape(char32_t character, QByteArray& out) {
        char16_t units[2];
        const int count = QChar::requiresSurrogates(character) ? 2 : 1;
        if (count == 2) {
            units[0] = QChar::highSurrogate(character);
            units[1] = QChar::lowSurrogate(character);
        } else {
            units[0] = static_cast<char16_t>(character);
        }
        for (int i = 0; i < count; ++i)
            out += "\\u" + QByteArray::number(static_cast<int16_t>(units[i])) + '?';
    }

    TCodePage1250 codePage_;
    std::vector<QRgb> colors_{ToQRgb(screwjack::kGreenRgb), ToQRgb(screwjack::kRedRgb)};
};

} // namespace

QByteArray ReportRtf(const QTextDocument& report) {
    return RtfWriter().Document(report);
}

} // namespace screwjack::report
