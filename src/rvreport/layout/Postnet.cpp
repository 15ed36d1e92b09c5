/*
 * Encodes a zip code as a row of tall and short bars and draws it on a page. PostnetBars does the
 * checking, and an empty result makes AddPostnet draw nothing.
 */
#include "rvreport/layout/Postnet.h"

#include "rvreport/sheets/ReportPage.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int kBarsPerInch = 22;
constexpr int kBarWidth = 20;
constexpr int kShortBarHeight = 50;
constexpr int kBasicDigits = 5;

constexpr std::string_view kDigitBars[] = {"11000", "00011", "00101", "00110", "01001",
                                           "01010", "01100", "10001", "10010", "10100"};

// Multiplying before dividing keeps rounding from adding up: bar 22 lies exactly one inch along.
int BarLeft(size_t bar)
{
    return int(bar) * kMilsPerInch / kBarsPerInch;
}

} // namespace

std::vector<bool> PostnetBars(const QString& zip)
{
    std::vector<int> digits;
    int sum = 0;
    for (const QChar character : zip) {
        if (character == u'-' || character == u' ')
            continue;
        if (character < u'0' || character > u'9')
            return {};
        digits.push_back(character.digitValue());
        sum += digits.back();
    }
    if (digits.size() != kBasicDigits && digits.size() != 9 && digits.size() != 11)
        return {};
    // The check digit brings the sum to a multiple of ten: 12345 adds up to 15 and gets 5. The
    // outer remainder turns 10 into 0.
    digits.push_back((10 - sum % 10) % 10);

    std::vector<bool> bars{true};
    for (const int digit : digits) {
        for (const char bar : kDigitBars[digit])
            bars.push_back(bar == '1');
    }
    bars.push_back(true);
    return bars;
}

void AddPostnet(ReportPage& page, QPoint at, const QRect& room, const QString& zip)
{
    std::vector<bool> bars = PostnetBars(zip);
    // Five digits need 1 + 6 * 5 + 1 = 32 bars, nine need 52. If even the short code is too wide,
    // nothing is drawn.
    if (!bars.empty() && BarLeft(bars.size()) > room.width())
        bars = PostnetBars(zip.trimmed().left(kBasicDigits));
    if (BarLeft(bars.size()) > room.width())
        return;
    at.setX(std::min(at.x(), room.right() - BarLeft(bars.size())));
    for (size_t bar = 0; bar < bars.size(); ++bar) {
        const int height = bars[bar] ? kPostnetHeight : kShortBarHeight;
        // Short bars start lower, so that all stand on one line.
        page.AddBar({at.x() + BarLeft(bar), at.y() + kPostnetHeight - height, kBarWidth, height});
    }
}
