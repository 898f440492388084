// Template parameter texts: the byte decoding and the INI reading.
#include "FuzzSupport.h"

#include "core/templates/IniText.h"
#include "core/templates/IniTextDecoding.h"
#include "core/render/TemplateMarker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = album::DecodeIniBytes(album::fuzz::bytesOf(data, size));
    const album::IniText ini = album::IniText::parse(text);
    // The keys the template library asks every parameter text for.
    ini.value(QLatin1String(album::kTemplateMarkerSection), QLatin1String(album::kTemplateMarkerKey));
    for (const char *key : {"mblx", "mbfl", "xpsl", "xpkd", "xpgd", "szhz", "xpjpgmc", "mbdx"}) {
        ini.value(QStringLiteral("1"), QString::fromLatin1(key));
        ini.contains(QStringLiteral("1"), QString::fromLatin1(key));
    }
    return 0;
}
