// Any bytes are taken as a "Dos Version 4.1" phone file and its companions.
#include "SourceFuzzing.h"
#include "admin/translate/readers/Dos41Reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedFiles files(data, size);
    ReadAll(Dos41Reader({files.Take().bytes, files.Take(), files.Take()}, {}));
    return 0;
}
