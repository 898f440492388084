#pragma once

#include <QStringList>

namespace album {

// The installed fonts that draw Chinese text, best first (WenQuanYi, Noto
// CJK, ...); empty when there is none. Needs a running QGuiApplication.
QStringList installedChineseFonts();

// Lets the Windows font names the program's texts and tables use ("宋体",
// "黑体", "微软雅黑", "楷体", "隶书", "幼圆", "仿宋", "新宋体") stand for the
// installed Chinese fonts, so that a font asked for by such a name draws
// every glyph. Needs a running QGuiApplication.
void installChineseFontSubstitutes();

// `family` followed by the installed Chinese fonts: a family list for
// QFont::setFamilies that never falls back to a font without Chinese glyphs.
QStringList chineseFontFamilies(const QString &family);

}  // namespace album
