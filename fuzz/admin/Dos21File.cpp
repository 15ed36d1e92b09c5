// Any bytes are taken as a "Dos Version 2.1" address file.
#include "SourceFuzzing.h"
#include "admin/translate/readers/Dos21Reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadAll(Dos21Reader(BytesOf(data, size), {}));
    return 0;
}
