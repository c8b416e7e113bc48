#include "JsonText.h"

#include "JsonOutput.h"
#include "Utf8.h"

namespace screwjack::cli {
namespace {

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
            const std::size_t length = DecodeUtf8(text.substr(i)).length;
            if (length == 0) return false;
            i += length;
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
