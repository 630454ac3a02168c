// Any bytes as each kind of stored text: escaped, tagged and compressed.
#include "data/values/data_box.h"
#include "foundation/store/compressed_text.h"
#include "foundation/text/base64.h"
#include "foundation/xml/xml_escaping.h"
#include "host/os/unicode.h"
#include "kestil/exceptions.h"

using namespace TevGis::Data;

namespace {

// Calls a reading that may refuse its input by throwing a Refusal.
template <class Refusal, class... Call>
void Attempt(Call&&... call) {
    try {
        std::invoke(call...);
    } catch (Refusal refusal) {
        if constexpr (std::is_pointer_v<Refusal>) delete refusal;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const CString text = FromUtf8({data, size});
    EncodeXmlValue(text);

    CDataBox box;
    box.FromTaggedString(DecodeXmlValue(text));
    CDataBox().FromTaggedString(box.ToTaggedString());
    Attempt<DataException*>(&CDataBox::GetString, box);
    Attempt<DataException*>(&CDataBox::GetLong, box);
    Attempt<DataException*>(&CDataBox::GetInt64, box);
    Attempt<DataException*>(&CDataBox::GetDouble, box);
    Attempt<DataException*>(&CDataBox::GetPoint, box);

    Attempt<const std::exception&>(DecodeAndDecompress, std::string_view(data, size));
    Attempt<const std::exception&>(DecodeAndDecompress, Base64Encode({data, size}));
    return 0;
}
