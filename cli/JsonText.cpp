#include "JsonText.h"

#include "JsonOutput.h"

namespace screwjack::cli {
namespace {

// Well-formed UTF-8 as RFC 3629 defines it: no overlong forms, no surrogates, nothing above
// U+10FFFF. Json::dump accepts exactly these sequences.
bool IsUtf8(std::string_view text) {
    const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = byte + text.size();
    while (byte < end) {
        const unsigned lead = *byte;
        if (lead < 0x80) {
            ++byte;
            continue;
        }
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
            return false;
        }
        if (end - byte <= continuation) return false;
        if (byte[1] < low || byte[1] > high) return false;
        for (int i = 2; i <= continuation; ++i) {
            if (byte[i] < 0x80 || byte[i] > 0xBF) return false;
        }
        byte += continuation + 1;
    }
    return true;
}

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t plain = 0; // start of the bytes not yet copied
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, plain, i - plain);
        plain = i + 1;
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
    out.append(text, plain);
    out += '"';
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
    AppendEscaped(out_, name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonText& JsonText::String(std::string_view text) {
    BeforeValue();
    if (IsUtf8(text)) {
        AppendEscaped(out_, text);
    } else {
        // Rare (a pasted field text): the library's own replacement of the invalid bytes.
        out_ += JsonLine(Json(std::string(text)));
    }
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
