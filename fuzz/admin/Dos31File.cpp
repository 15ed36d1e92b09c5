// Any bytes are taken as a "Dos Version 3.1" address file and its companions.
#include "SourceFuzzing.h"
#include "admin/translate/readers/Dos31Reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedFiles files(data, size);
    ReadAll(
        Dos31Reader({files.Take().bytes, files.Take(), files.Take(), files.Take(), files.Take(), files.Take()}, {}));
    return 0;
}
