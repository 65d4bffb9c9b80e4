// The sign-on window at the screen (the Qt display, offscreen): the password entry keeps at most
// 255 characters, so a longer password is cut where it is typed. When the 255th character is a
// blank, the cut one would pass for its first 254; it is refused for its length instead.
#include "platform/host/SignOnWindow.h"
#include "tests/host/DemoOnScreen.h"

#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace kov;
using kov::test::pump_until;

namespace {

class SignOnOnScreen : public test::DemoOnScreen {};

} // namespace

TEST_F(SignOnOnScreen, APasswordTheEntryCutsAfterABlankIsRefused) {
    const char* window = "SignOnWindow";
    auto done = ended_;
    auto signed_on = std::make_shared<std::string>("?");
    START([done, signed_on] {
        *signed_on = host::run_sign_on();
        *done = true;
    });
    ASSERT_TRUE(shown(window));
    ASSERT_TRUE(focused(window, "?UserID"));
    test::type(control(window, "?UserID"), "DEMO");
    test::press(control(window, "?UserID"), Qt::Key_Tab);
    ASSERT_TRUE(focused(window, "?Password"));
    auto* password = qobject_cast<QLineEdit*>(control(window, "?Password"));
    ASSERT_TRUE(password);
    test::type(password, QString(254, 'y') + " " + QString(45, 'z'));
    ASSERT_TRUE(pump_until([&] { return password->text().size() == 255; }))
        << "the entry holds " << password->text().size() << " characters";
    press(window, "?OK");
    QMessageBox* box = message();
    ASSERT_TRUE(box) << "taken without a word";
    EXPECT_EQ(box->text().toStdString(), "A password has at most 254 characters.");
    box->accept();
    press(window, "?Cancel");
    ASSERT_TRUE(ended());
    EXPECT_EQ(*signed_on, "");
}
