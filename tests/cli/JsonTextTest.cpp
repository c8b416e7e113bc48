#include "JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <string>
#include <vector>

namespace screwjack::cli {
namespace {

// The library's own text for a string, the reference for what JsonText writes.
std::string LibraryText(const std::string& text) {
    return nlohmann::ordered_json(text).dump(-1, ' ', false,
                                             nlohmann::ordered_json::error_handler_t::replace);
}

std::string JsonTextOf(const std::string& text) {
    std::string out;
    JsonText(out).String(text);
    return out;
}

TEST(JsonText, StringsComeOutAsTheLibraryWritesThem) {
    const std::vector<std::string> texts{
        "",
        "Naprężenia krytyczne: 102,552 Mpa",
        "quote \" backslash \\ slash / delete \x7f",
        std::string("control \x01\x08\t\n\x0b\x0c\r\x1f and NUL ") + '\0',
        "\xf0\x9f\x94\xa9 four bytes, \xe2\x82\xac three",
        "\xff lone byte",
        "\xc3 cut short",
        "ends cut short \xe2\x82",
        "\xc0\xaf overlong",
        "\xe0\x80\xaf overlong",
        "\xed\xa0\x80 surrogate",
        "\xf4\x90\x80\x80 above U+10FFFF",
        "\xf8\x88\x80\x80\x80 five bytes",
        "\x80 continuation first",
        "\xe2\x28\xa1 bad second byte",
    };
    for (const std::string& text : texts)
        EXPECT_EQ(JsonTextOf(text), LibraryText(text)) << testing::PrintToString(text);

    // Random bytes, with UTF-8 lead and continuation bytes common.
    std::mt19937 random(20240613);
    std::uniform_int_distribution<int> length(0, 12), byte(0, 255), kind(0, 3);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            const int k = kind(random);
            text += static_cast<char>(k == 0   ? byte(random)
                                      : k == 1 ? 0x80 | (byte(random) & 0x3F)
                                      : k == 2 ? 0xC2 + byte(random) % 51
                                               : 'a');
        }
        ASSERT_EQ(JsonTextOf(text), LibraryText(text)) << testing::PrintToString(text);
    }
}

TEST(JsonText, SeparatesMembersAndElements) {
    std::string out;
    JsonText json(out);
    json.BeginObject().Key("a").Number(-1).Key("b").BeginArray().Null().String("x");
    json.BeginObject().EndObject().BeginArray().EndArray().EndArray();
    json.Raw(R"("c":true)").Key("d").Raw("[1]").EndObject();
    EXPECT_EQ(out, R"({"a":-1,"b":[null,"x",{},[]],"c":true,"d":[1]})");
}

} // namespace
} // namespace screwjack::cli
