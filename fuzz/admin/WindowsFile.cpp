// Any bytes are taken as a "Windows Version" address file.
#include "SourceFuzzing.h"
#include "admin/translate/readers/WindowsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadAll(WindowsReader(BytesOf(data, size), {}));
    return 0;
}
