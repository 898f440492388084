/*
 * Parses the converter's command line into a ConvertOptions and checks it. The arguments are
 * walked once, and the checks for missing parts come after the loop, so options and the output
 * name may stand in any order. Results gather in a local copy that reaches the caller only on
 * success.
 */
#include "ConvertOptions.h"

#include <QRegularExpression>

namespace album::convert {

// Up to five digits per side keep toInt from overflowing; the range check then narrows them.
// "1280*720" and " 640 x 480 " pass, while "1281*720" (odd) and "8*8" (too small) give the invalid
// default QSize.
QSize ParseFrameSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,5})\\s*[*xX]\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    // 4:2:0 pictures need even sides.
    const auto fits = [](int side) { return side >= 16 && side <= 4096 && side % 2 == 0; };
    if (!fits(width) || !fits(height))
        return {};
    return {width, height};
}

QString ConvertUsage()
{
    return QStringLiteral("用法：convert090990 -i 输入文件.mpg -s 宽*高 输出文件.(mp4|mov|avi|flv|f4v) [-y]");
}

bool ParseConvertOptions(const QStringList &arguments, ConvertOptions *options, QString *error)
{
    ConvertOptions o;
    bool sizeGiven = false;
    QString sizeText;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // Moves i on to the option's value, so the loop does not see that value as an argument of
        // its own.
        const auto value = [&](QString *out) {
            if (i + 1 >= arguments.size()) {
                *error = QStringLiteral("参数 ") + arg + QStringLiteral(" 后面缺少内容");
                return false;
            }
            *out = arguments[++i];
            return true;
        };
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            o.help = true;
        } else if (arg == QLatin1String("-y")) {
            o.overwrite = true;
        } else if (arg == QLatin1String("-i")) {
            if (!o.input.isEmpty()) {
                *error = QStringLiteral("输入文件只能给一个");
                return false;
            }
            if (!value(&o.input))
                return false;
        } else if (arg == QLatin1String("-s")) {
            if (sizeGiven) {
                *error = QStringLiteral("画面尺寸只能给一个");
                return false;
            }
            if (!value(&sizeText))
                return false;
            sizeGiven = true;
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            *error = QStringLiteral("不认识的参数：") + arg;
            return false;
        } else if (o.output.isEmpty()) {
            o.output = arg;
        } else {
            *error = QStringLiteral("多余的参数：") + arg;
            return false;
        }
    }
    // Asking for help lifts the need for input, size and output, though a bad argument in the loop
    // still fails.
    if (!o.help) {
        if (o.input.isEmpty()) {
            *error = QStringLiteral("缺少输入文件（-i）");
            return false;
        }
        if (!sizeGiven) {
            *error = QStringLiteral("缺少画面尺寸（-s）");
            return false;
        }
        if (o.output.isEmpty()) {
            *error = QStringLiteral("缺少输出文件");
            return false;
        }
        // The size is parsed only here because its error message names the output file, which may
        // come after -s.
        o.size = ParseFrameSize(sizeText);
        if (!o.size.isValid()) {
            *error = QStringLiteral("画面尺寸无效：") + sizeText + QStringLiteral("，无法转码为 ") + o.output
                     + QStringLiteral("（应为 宽*高，宽和高为 16 到 4096 之间的偶数，例如 1280*720）");
            return false;
        }
    }
    *options = o;
    return true;
}

}  // namespace album::convert
