#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "ui/progress/ThermoDialog.h"
#include "ui/progress/Thermometer.h"

#include <QTimer>

#include <functional>

namespace {

/// Counts to ten, with the user acting during the third step. Its result is the number of steps done.
class CountingDialog : public MNThermoDialogBase
{
public:
    explicit CountingDialog(std::function<void(QDialog&)> userActs)
        : MNThermoDialogBase(HelpId{1}, nullptr), mUserActs(std::move(userActs))
    {
    }

    using MNThermoDialogBase::Thermometer;

protected:
    int RunTask() override
    {
        Activate(*this);
        int done = 0;
        while (done < 10 && Feedback().ReportProgress(done, 10) == Status::Ok) {
            if (++done == 3)
                QTimer::singleShot(0, this, [this] { mUserActs(*this); });
        }
        EXPECT_TRUE(isVisible()) << "only the task closes the dialog";
        return done;
    }

private:
    std::function<void(QDialog&)> mUserActs;
};

TEST(ProgressDialog, EveryWayOfCancellingStopsTheTask)
{
    const std::pair<std::function<void(QDialog&)>, int> cases[] = {
        {[](QDialog&) { PressKey(Qt::Key_Escape); }, 3},
        {[](QDialog& dialog) { Click(dialog, Ctl::Cancel); }, 3},
        {[](QDialog& dialog) { dialog.close(); }, 3},
        {[](QDialog&) { PressKey(Qt::Key_A); }, 10},
    };
    for (const auto& [userActs, stepsDone] : cases) {
        ModalScript script;
        script.ExpectDialog(Dlg::Progress);
        CountingDialog dialog(userActs);
        EXPECT_EQ(dialog.Execute(), stepsDone);
        EXPECT_EQ(dialog.Thermometer().text(), stepsDone == 3 ? "30%" : "90%");
    }
}

TEST(Thermometer, BearsAnyCounts)
{
    const std::tuple<std::int64_t, std::int64_t, int> cases[] = {
        {0, 0, 0}, {5, 0, 0}, {-1, 10, 0}, {11, 10, 100}, {3'000'000'000, 4'000'000'000, 75}};
    MNThermometerControl thermometer;
    for (const auto& [done, total, percent] : cases) {
        thermometer.SetProgress(done, total);
        EXPECT_EQ(thermometer.value(), percent);
    }
}

} // namespace
