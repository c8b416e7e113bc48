#include "TypedNameFileDialog.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace screwjack::report;

namespace {

struct TypedNameCase {
    const char* typed;
    const char* suffix; // the dialog's default suffix
    const char* chosen; // relative to the dialog's folder
};

void PrintTo(const TypedNameCase& c, std::ostream* out) {
    *out << c.typed;
}

class TypedNameTest : public testing::TestWithParam<TypedNameCase> {};

// A quote is a character of the name, not the start of a list of names; the name stays in the
// folder it was typed in, and the suffix is added as for any other name.
INSTANTIATE_TEST_SUITE_P(
    Names, TypedNameTest,
    testing::Values(TypedNameCase{"12\" śruba", "", "12\" śruba"},
                    TypedNameCase{"raport \"v2\"", "", "raport \"v2\""},
                    TypedNameCase{"sub/raport \"v2\"", "", "sub/raport \"v2\""},
                    TypedNameCase{"12\" śruba", "podnosnik", "12\" śruba.podnosnik"},
                    TypedNameCase{"12\" śruba.json", "podnosnik", "12\" śruba.json"}));

TEST_P(TypedNameTest, NameHoldingAQuoteIsTakenAsTyped) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    TypedNameFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(folder.path());
    dialog.setDefaultSuffix(QString::fromUtf8(GetParam().suffix));
    dialog.show();
    auto* nameEdit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nameEdit, nullptr);
    nameEdit->setText(QString::fromUtf8(GetParam().typed));
    dialog.accept();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenFile(), folder.filePath(QString::fromUtf8(GetParam().chosen)));
}

} // namespace
