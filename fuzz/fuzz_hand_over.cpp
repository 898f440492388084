// The message a second start sends to the running copy: whatever arrives on
// the socket is read within the limits, and what is read writes back the same.
#include "FuzzSupport.h"

#include "core/platform/HandOverMessage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = album::fuzz::bytesOf(data, size);
    const album::HandOverReading reading = album::readHandOverMessage(bytes);
    if (reading.status == album::HandOverReading::Status::Complete) {
        const QByteArray again = album::encodeHandOverMessage(reading.arguments);
        if (again.isEmpty() || !bytes.startsWith(again)
            || album::readHandOverMessage(again).arguments != reading.arguments)
            std::abort();
    }
    album::isHandOverAcknowledgement(bytes);
    return 0;
}
