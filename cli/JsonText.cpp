#include "JsonText.h"

#include "JsonOutput.h"

namespace screwjack::cli {
namespace {

// The length of the well-formed UTF-8 sequence at the start of bytes (RFC 3629: no overlong
// forms, no surrogates, nothing above U+10FFFF), or 0 for an ill-formed one. Json::dump accepts
// exactly these sequences.
int Utf8SequenceLength(const unsigned char* bytes, std::size_t available) {
    const unsigned lead = bytes[0];
    int continuation;
    unsigned low = 0x80, high = 0xBF; // the range of the byte after the lead
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (available <= static_cast<std::size_t>(continuation)) return 0;
    if (bytes[1] < low || bytes[1] > high) return 0;
    for (int i = 2; i <= continuation; ++i) {
        if (bytes[i] < 0x80 || bytes[i] > 0xBF) return 0;
    }
    return continuation + 1;
}

void AppendEscape(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
    case '"':
        out += "\\\"";
        break;
    case '\\':
        out += "\\\\";
        break;
    case '\b':
        out += "\\b";
        break;
    case '\t':
        out += "\\t";
        break;
    case '\n':
        out += "\\n";
        break;
    case '\f':
        out += "\\f";
        break;
    case '\r':
        out += "\\r";
        break;
    default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
        break;
    }
}

// The text as a JSON string, in one pass; false, with out partly written, when the text is not
// well-formed UTF-8.
bool AppendEscaped(std::string& out, std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    out += '"';
    std::size_t plain = 0; // start of the bytes not yet copied
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = bytes[i];
        if (c >= 0x80) {
            const int length = Utf8SequenceLength(bytes + i, size - i);
            if (length == 0) return false;
            i += static_cast<std::size_t>(length);
        } else if (c >= 0x20 && c != '"' && c != '\\') {
            ++i;
        } else {
            out.append(text, plain, i - plain);
            AppendEscape(out, c);
            plain = ++i;
        }
    }
    out.append(text, plain);
    out += '"';
    return true;
}

} // namespace

void JsonText::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
    } else if (!first_) {
        out_ += ',';
    }
    first_ = false;
}

JsonText& JsonText::BeginObject() {
    BeforeValue();
    out_ += '{';
    first_ = true;
    return *this;
}

JsonText& JsonText::EndObject() {
    out_ += '}';
    first_ = false;
    return *this;
}

JsonText& JsonText::BeginArray() {
    BeforeValue();
    out_ += '[';
    first_ = true;
    return *this;
}

JsonText& JsonText::EndArray() {
    out_ += ']';
    first_ = false;
    return *this;
}

JsonText& JsonText::Key(std::string_view name) {
    BeforeValue();
    AppendString(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

void JsonText::AppendString(std::string_view text) {
    const std::size_t start = out_.size();
    if (!AppendEscaped(out_, text)) {
        // Rare (a pasted field text): the library's own replacement of the invalid bytes.
        out_.resize(start);
        out_ += JsonLine(Json(std::string(text)));
    }
}

JsonText& JsonText::String(std::string_view text) {
    BeforeValue();
    AppendString(text);
    return *this;
}

JsonText& JsonText::Number(std::int64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
    return *this;
}

JsonText& JsonText::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

JsonText& JsonText::Members(const Json& object) {
    for (const auto& [name, value] : object.items())
        Key(name).Raw(JsonLine(value));
    return *this;
}

JsonText& JsonText::Raw(std::string_view json) {
    BeforeValue();
    out_ += json;
    return *this;
}

} // namespace screwjack::cli
