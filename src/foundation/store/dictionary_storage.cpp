/*
 * Stores values as xrecords in sub-dictionaries of the drawing's named-object dictionary and reads
 * them back as text, numbers, points or chains. A setter wraps its value into a chain of one item,
 * which passes through SetXrecord, where it can be merged with the present items, to StoreXrecord.
 * Reading opens the sub-dictionary, then the entry, and takes the entry's chain. A text can also
 * exist in compressed form under a second name; reading prefers it, so writing and removing must
 * void it. The steps share m_status for the outcome and m_openMode, which decides whether writing
 * is allowed.
 */
#include "foundation/store/dictionary_storage.h"

#include <optional>
#include <utility>

#include "foundation/cad/chain_copy.h"
#include "foundation/store/compressed_text.h"
#include "host/database/database.h"
#include "host/database/transaction.h"
#include "host/database/xrecord.h"
#include "host/os/code_page.h"
#include "host/os/format.h"
#include "host/os/numbers.h"

namespace {

// The group codes under which each kind of value is kept in an xrecord.
constexpr int kTextItem = AcDb::kDxfText;
// The Get methods tell the kinds of value apart by these codes alone, so a changed code would
// leave values in existing drawings unrecognised.
constexpr int kPointItem = AcDb::kDxfNormalX;
constexpr int kRealItem = AcDb::kDxfElevation;
constexpr int kInt16Item = AcDb::kDxfVisibility;
constexpr int kInt32Item = AcDb::kDxfInt32;
constexpr int kBytesItem = AcDb::kDxfBinaryChunk;

// Counted in wide characters where CutIntoItems uses it, but in bytes where ReadTextPieces does.
constexpr size_t kLongestTextItem = 65530;

// Marks an entry without data. As byte data it is stored with its NUL.
constexpr char kNoDataBytes[] = "nullData";
constexpr std::wstring_view kNoDataText = L"nullData";

// The key "Plan" has its compressed form under "Plan_BIN" in the same sub-dictionary.
CString CompressedName(std::wstring_view key) {
    return CString(key) + L"_BIN";
}

// Nothing when the key has no compressed form; empty when that holds no data.
std::optional<std::string> ReadCompressedForm(const AcDbDictionary& dictionary, std::wstring_view key) {
    std::string bytes;
    if (dictionary.getBinaryData(CompressedName(key), bytes) != Acad::eOk) return std::nullopt;
    // Without a NUL, min turns npos into the size and nothing is erased. The stored mark has 9
    // bytes with its NUL; the cut leaves 8, which then equal kNoDataBytes.
    bytes.erase(std::min(bytes.find('\0'), bytes.size()));
    if (bytes == kNoDataBytes) bytes.clear();
    return bytes;
}

// eKeyNotFound when there is nothing to void.
Acad::ErrorStatus VoidCompressedForm(AcDbDictionary& dictionary, std::wstring_view key) {
    // A missing form and one already voided both come out empty here, so voiding twice writes only
    // once.
    if (ReadCompressedForm(dictionary, key).value_or("").empty()) return Acad::eKeyNotFound;
    return dictionary.setBinaryData(CompressedName(key), {kNoDataBytes, sizeof kNoDataBytes});
}

// An xrecord hands over its own items, any other object the list that acdbEntGet gives for it. The
// chain stays empty when there is no ads name.
ResbufChain ChainOf(const AcDbObject& entry) {
    ResbufChain chain;
    if (const AcDbXrecord* xrecord = AcDbXrecord::cast(&entry)) {
        xrecord->rbChain(chain.receive());
    } else if (ads_name name; acdbGetAdsName(name, entry.objectId()) == Acad::eOk) {
        chain.reset(acdbEntGet(name));
    }
    return chain;
}

CString JoinedText(const AcDbObject& entry) {
    if (const AcDbXrecord* xrecord = AcDbXrecord::cast(&entry)) return xrecord->joinedText();
    CString text;
    for (const resbuf& item : ChainOf(entry)) text += TextOf(item);
    return text;
}

ResbufChain ToXrecordItems(const resbuf* chain) {
    return CopyUnderCodes(chain, {kTextItem, kPointItem, kRealItem, kInt16Item, kInt32Item, kBytesItem},
                          {AcDb::kDxfOperator, AcDb::kDxfBinaryChunk});
}

// An empty text gives one empty item.
ResbufChain CutIntoItems(std::wstring_view text) {
    ResbufChain items;
    size_t start = 0;
    do {
        items.Append(kTextItem, text.substr(start, kLongestTextItem));
        // A text of 70000 characters gives items of 65530 and 4470. One of exactly 131060 gives
        // two, because start then equals the size and the loop ends before an empty third.
        start += kLongestTextItem;
    } while (start < text.size());
    return items;
}

// An empty chain is the only sign that type and value do not fit; StoreItem turns it into
// eInvalidInput.
template <class Value>
ResbufChain OneItem(int type, const Value& value) {
    return ResbufChain(acutBuildList(type, value));
}

// A double holds every 32-bit integer exactly, so one return type serves all three kinds. Texts,
// points and bytes give nothing, which lets the callers keep their value.
std::optional<double> NumberOf(const resbuf& item) {
    switch (item.restype) {
    case kInt16Item: return item.resval.rint;
    case kInt32Item: return item.resval.rlong;
    case kRealItem: return item.resval.rreal;
    default: return std::nullopt;
    }
}

// A null dictionary leaves the caller's list as it was, while an empty one clears it; both answer
// 0.
int ListKeys(const AcDbDictionary* dictionary, CStringArray& keys) {
    if (!dictionary) return 0;
    keys.RemoveAll();
    for (const AcDbDictionary::Entry& entry : dictionary->entries()) keys.Add(entry.key);
    return keys.GetSize();
}

int ListIds(const AcDbDictionary* dictionary, AcDbObjectIdArray& ids) {
    if (!dictionary) return 0;
    ids.removeAll();
    for (const AcDbDictionary::Entry& entry : dictionary->entries()) ids.append(entry.id);
    return ids.length();
}

}  // namespace

CDictionaryStorage::CDictionaryStorage(AcDb::OpenMode mode) {
    const AcDbDatabase* database = acdbCurDwg();
    m_status = database ? database->getNamedObjectsDictionary(m_dictionary, mode) : Acad::eNoDatabase;
    // After a failed open the mode stays at its default and m_status keeps the reason, which
    // CheckWritable later passes on.
    if (m_dictionary) m_openMode = mode;
}

CDictionaryStorage::CDictionaryStorage(AcTransaction* transaction, AcDb::OpenMode mode) {
    const AcDbDatabase* database = acdbCurDwg();
    AcDbObject* object = nullptr;
    m_status =
        database ? transaction->getObject(object, database->namedObjectsDictionaryId(), mode) : Acad::eNoDatabase;
    m_dictionary = AcDbDictionary::cast(object);
    if (m_dictionary) m_openMode = mode;
}

void CDictionaryStorage::Close() {
    // The member is null before close runs, so the destructor does nothing after an explicit
    // Close.
    if (m_dictionary) std::exchange(m_dictionary, nullptr)->close();
}

bool CDictionaryStorage::ReadText(std::wstring_view dictionary, std::wstring_view key, CString& text) {
    const auto owner = OpenSubDictionary(dictionary, AcDb::kForRead);
    if (!owner) return false;

    // There are three cases: a form with data is the answer, a voided one empties the text and
    // leads on to the plain entry, and a missing one leads there with the text untouched.
    if (const std::optional<std::string> compressed = ReadCompressedForm(*owner, key)) {
        text.Empty();
        if (!compressed->empty()) {
            text = AnsiCodePage().Decode(DecodeAndDecompress(*compressed).c_str());  // Up to the first NUL.
            return true;
        }
    }

    AcDbObjectPointer<AcDbObject> entry;
    if (FindEntry(owner.get(), key, false, entry.receive()) != Acad::eOk) return false;
    text = JoinedText(*entry);
    // The mark is compared with the whole joined text, so a text that consists of just this word
    // also reads as no data.
    if (text != kNoDataText) return true;
    text.Empty();
    return false;
}

// Looks for the source in the same order as ReadText but calls the callback of one form only, so
// the caller learns the encoding from which one is called.
void CDictionaryStorage::ReadTextPieces(std::wstring_view dictionary, std::wstring_view key,
                                        const std::function<void(std::wstring_view)>& take,
                                        const std::function<void(std::string_view)>& takeUtf8,
                                        const std::function<void(std::string_view)>& takeAnsi) {
    const auto owner = OpenSubDictionary(dictionary, AcDb::kForRead);
    if (!owner) return;

    if (std::optional<std::string> compressed = ReadCompressedForm(*owner, key); compressed && !compressed->empty()) {
        // Moving the base64 text lets the callee free it after decoding. Pieces are cut every
        // 65530 bytes whatever stands there, so a two-byte character can lie across two of them.
        DecodeAndDecompressPieces(std::move(*compressed), kLongestTextItem, takeAnsi);
        return;
    }

    AcDbObjectPointer<AcDbObject> entry;
    if (FindEntry(owner.get(), key, false, entry.receive()) != Acad::eOk) return;
    if (const AcDbXrecord* xrecord = AcDbXrecord::cast(entry.get())) return xrecord->forEachText(takeUtf8);
    take(JoinedText(*entry));
}

Acad::ErrorStatus CDictionaryStorage::WriteText(std::wstring_view dictionary, std::wstring_view key,
                                                std::wstring_view text) {
    const auto owner = OpenOrCreateSubDictionary(dictionary);
    // The plain entry is stored before the compressed form is voided. If storing fails, the old
    // compressed text is still there to be read; the other order could lose both.
    if (!owner || StoreXrecord(*owner, key, CutIntoItems(text)) != Acad::eOk) return m_status;
    const Acad::ErrorStatus voided = VoidCompressedForm(*owner, key);
    return m_status = voided == Acad::eKeyNotFound ? Acad::eOk : voided;
}

Acad::ErrorStatus CDictionaryStorage::RemoveEntry(std::wstring_view dictionary, std::wstring_view key) {
    if (!CheckWritable()) return m_status;
    const auto owner = OpenSubDictionary(dictionary, AcDb::kForWrite);
    // A missing sub-dictionary means that there is nothing to remove, which counts as success.
    if (!owner) return m_status = m_status == Acad::eKeyNotFound ? Acad::eOk : m_status;

    // The key is missing only when it has neither form.
    const Acad::ErrorStatus removed = owner->remove(key);
    // Runs whatever remove answered, since a key may have only the compressed form. Then remove
    // finds no key, the voiding gives eOk, and eOk is the result.
    const Acad::ErrorStatus voided = VoidCompressedForm(*owner, key);
    return m_status = voided == Acad::eKeyNotFound ? removed : voided;
}

Acad::ErrorStatus CDictionaryStorage::RemoveSubDictionary(std::wstring_view dictionary) {
    // The answer is passed on as it is, so a missing sub-dictionary is not turned into eOk as in
    // RemoveEntry.
    if (CheckWritable()) m_status = m_dictionary->remove(dictionary);
    return m_status;
}

bool CDictionaryStorage::RenameEntry(std::wstring_view dictionary, std::wstring_view oldKey, std::wstring_view newKey) {
    if (!CheckWritable()) return false;
    const auto owner = OpenSubDictionary(dictionary, AcDb::kForWrite);
    // A refused rename shows in the result only, not in m_status.
    return owner && owner->setName(oldKey, newKey);
}

int CDictionaryStorage::GetKeys(CStringArray& keys) {
    return CanRead() ? ListKeys(m_dictionary, keys) : 0;
}

int CDictionaryStorage::GetIds(AcDbObjectIdArray& ids) {
    return CanRead() ? ListIds(m_dictionary, ids) : 0;
}

int CDictionaryStorage::GetSubKeys(std::wstring_view dictionary, CStringArray& keys) {
    // The temporary pointer keeps the sub-dictionary open until the whole expression is done. If
    // it could not be opened, ListKeys gets null.
    return ListKeys(OpenSubDictionary(dictionary, m_openMode).get(), keys);
}

int CDictionaryStorage::GetSubIds(std::wstring_view dictionary, AcDbObjectIdArray& ids) {
    return ListIds(OpenSubDictionary(dictionary, m_openMode).get(), ids);
}

bool CDictionaryStorage::GetInt(std::wstring_view dictionary, std::wstring_view key, int& value, bool bySubstring) {
    const ResbufChain items = ReadXrecord(dictionary, key, bySubstring);
    if (!items) return false;
    // _wtoi reads leading digits: "12 mm" gives 12, and a text without a number gives 0 instead of
    // keeping the value. NumberOf has no answer for a text, so the next line does not overwrite
    // this.
    if (items->restype == kTextItem) value = _wtoi(TextOf(*items.get()));
    if (const auto number = NumberOf(*items.get())) value = SaturatingCast<int>(*number);
    return true;
}

bool CDictionaryStorage::GetLong(std::wstring_view dictionary, std::wstring_view key, int32_t& value,
                                 bool bySubstring) {
    // On Windows int32_t is int, so the reference binds straight to the caller's variable.
    return GetInt(dictionary, key, value, bySubstring);
}

bool CDictionaryStorage::GetDouble(std::wstring_view dictionary, std::wstring_view key, double& value,
                                   bool bySubstring) {
    const ResbufChain items = ReadXrecord(dictionary, key, bySubstring);
    if (!items) return false;
    value = items->restype == kTextItem ? _wtof(TextOf(*items.get())) : NumberOf(*items.get()).value_or(value);
    return true;
}

bool CDictionaryStorage::GetValueText(std::wstring_view dictionary, std::wstring_view key, CString& value,
                                      bool bySubstring) {
    const ResbufChain items = ReadXrecord(dictionary, key, bySubstring);
    if (!items) return false;
    switch (items->restype) {
    case kTextItem: value = TextOf(*items.get()); break;
    case kInt16Item: value = FormatText(L"%d", items->resval.rint); break;
    case kInt32Item: value = FormatText(L"%d", items->resval.rlong); break;
    // Four decimals are kept: 1.23456 becomes "1.2346", so the text does not give the stored
    // number back exactly.
    case kRealItem: value = FormatText(L"%.4f", items->resval.rreal); break;
    }
    return true;
}

bool CDictionaryStorage::GetPoint(std::wstring_view dictionary, std::wstring_view key, AcGePoint3d& value,
                                  bool bySubstring) {
    const ResbufChain items = ReadXrecord(dictionary, key, bySubstring);
    if (!items) return false;
    if (items->restype == kPointItem) value = PointOf(*items.get());
    return true;
}

bool CDictionaryStorage::GetChain(std::wstring_view dictionary, std::wstring_view key, resbuf*& chain,
                                  bool bySubstring) {
    const auto entry = OpenEntry(dictionary, key, bySubstring);
    // Takes entries of any class, unlike the getters that go through ReadXrecord. The caller's
    // pointer is overwritten even on failure, so it must not be the last one to a chain still
    // owned.
    chain = entry ? ChainOf(*entry).release() : nullptr;
    return chain != nullptr;
}

bool CDictionaryStorage::GetBinaryData(std::wstring_view dictionary, std::wstring_view name, std::string& data,
                                       int32_t& size) {
    const auto owner = OpenSubDictionary(dictionary, AcDb::kForRead);
    // The bytes come as stored: here nothing is cut at a NUL, and the mark of an entry without
    // data is not recognised.
    if (!owner || (m_status = owner->getBinaryData(name, data)) != Acad::eOk) return false;
    size = static_cast<int32_t>(data.size());
    return true;
}

Acad::ErrorStatus CDictionaryStorage::SetValue(std::wstring_view dictionary, std::wstring_view key,
                                               std::wstring_view value, bool merge, bool appendAfter, int type) {
    return StoreItem(dictionary, key, OneItem(type, value), merge, appendAfter);
}

Acad::ErrorStatus CDictionaryStorage::SetPoint(std::wstring_view dictionary, std::wstring_view key,
                                               const AcGePoint3d& value, bool merge, bool appendAfter, int type) {
    return StoreItem(dictionary, key, OneItem(type, value), merge, appendAfter);
}

Acad::ErrorStatus CDictionaryStorage::SetInt(std::wstring_view dictionary, std::wstring_view key, int32_t value,
                                             bool merge, bool appendAfter, int type) {
    return StoreItem(dictionary, key, OneItem(type, value), merge, appendAfter);
}

Acad::ErrorStatus CDictionaryStorage::SetDouble(std::wstring_view dictionary, std::wstring_view key, double value,
                                                bool merge, bool appendAfter, int type) {
    return StoreItem(dictionary, key, OneItem(type, value), merge, appendAfter);
}

Acad::ErrorStatus CDictionaryStorage::SetXrecord(std::wstring_view dictionary, std::wstring_view key,
                                                 const resbuf* chain, bool merge, bool appendAfter) {
    const auto owner = OpenOrCreateSubDictionary(dictionary);
    if (!owner) return m_status;

    ResbufChain items = ToXrecordItems(chain);
    if (merge) {
        // The pointer closes the old record at the end of this block, before StoreXrecord puts a
        // new one under the same key.
        AcDbObjectPointer<AcDbXrecord> xrecord;
        m_status = owner->getAt(key, xrecord.receive(), AcDb::kForWrite);
        // Items that are there but out of reach must not be replaced.
        if (!xrecord && m_status != Acad::eKeyNotFound && m_status != Acad::eNotThatKindOfClass) return m_status;
        // A missing entry or one of another class has no items to keep, so the new ones simply
        // take its place.
        ResbufChain present = xrecord ? ChainOf(*xrecord) : ResbufChain();
        // With A and B present and C new, the swap makes the result A, B, C; without it the result
        // is C, A, B.
        if (appendAfter) std::swap(items, present);
        items.Append(std::move(present));
    }
    return StoreXrecord(*owner, key, items);
}

Acad::ErrorStatus CDictionaryStorage::FindEntry(const AcDbDictionary* dictionary, std::wstring_view text,
                                                bool bySubstring, AcDbObject*& entry) {
    entry = nullptr;
    if (!m_dictionary) return m_status;
    // The entry is opened in the store's own mode, even where the caller opened the sub-dictionary
    // just for reading.
    if (!bySubstring) return m_status = dictionary->getAt(text, entry, m_openMode);
    for (const auto& [key, id] : dictionary->entries()) {
        // The first match in the order of entries() decides, even if a later key equals the text
        // exactly, and a failure to open it ends the search.
        if (key.Find(text) >= 0) return m_status = acdbOpenObject(entry, id, m_openMode);
    }
    return m_status = Acad::eNotOpenForRead;
}

resbuf* CDictionaryStorage::CopyChain(const resbuf* chain) {
    return ToXrecordItems(chain).release();
}

// Leaves the reason in the status when the store cannot write.
bool CDictionaryStorage::CheckWritable() {
    if (m_dictionary && m_openMode == AcDb::kForWrite) return true;
    // A store that is open for read, or was closed after a success, gets eNotOpenForWrite. One
    // that never opened keeps its own reason, such as eNoDatabase.
    if (m_dictionary || m_status == Acad::eOk) m_status = Acad::eNotOpenForWrite;
    return false;
}

AcDbObjectPointer<AcDbDictionary> CDictionaryStorage::OpenSubDictionary(std::wstring_view name, AcDb::OpenMode mode) {
    AcDbObjectPointer<AcDbDictionary> dictionary;
    // When the store cannot be read, m_status keeps its earlier value. Callers that go by the
    // status therefore run CheckWritable first; the others test the pointer.
    if (CanRead()) m_status = m_dictionary->getAt(name, dictionary.receive(), mode);
    return dictionary;
}

AcDbObjectPointer<AcDbDictionary> CDictionaryStorage::OpenOrCreateSubDictionary(std::wstring_view name) {
    if (!CheckWritable()) return {};
    auto dictionary = OpenSubDictionary(name, AcDb::kForWrite);
    // Only a missing key leads to a new dictionary. After any other failure something may exist
    // under the name, and setAt could replace it.
    if (m_status == Acad::eKeyNotFound) {
        dictionary = AcDbObjectPointer<AcDbDictionary>::create();
        AcDbObjectId id;
        m_status = m_dictionary->setAt(name, dictionary.get(), id);
    }
    if (m_status == Acad::eOk) return dictionary;
    // Whatever went wrong above, callers see this one status.
    m_status = Acad::eNotOpenForWrite;
    return {};
}

AcDbObjectPointer<AcDbObject> CDictionaryStorage::OpenEntry(std::wstring_view dictionary, std::wstring_view key,
                                                            bool bySubstring) {
    AcDbObjectPointer<AcDbObject> entry;
    if (const auto owner = OpenSubDictionary(dictionary, AcDb::kForRead)) {
        FindEntry(owner.get(), key, bySubstring, entry.receive());
    }
    return entry;
}

ResbufChain CDictionaryStorage::ReadXrecord(std::wstring_view dictionary, std::wstring_view key, bool bySubstring) {
    const auto entry = OpenEntry(dictionary, key, bySubstring);
    // An empty chain stands alike for a missing entry, an entry of another class and a record
    // without items, so the getters need a single test.
    return AcDbXrecord::cast(entry.get()) ? ChainOf(*entry) : ResbufChain();
}

Acad::ErrorStatus CDictionaryStorage::StoreItem(std::wstring_view dictionary, std::wstring_view key,
                                                const ResbufChain& item, bool merge, bool appendAfter) {
    // Comes before the test of the item, so a store that cannot write says so even when the value
    // is unfit too.
    if (!CheckWritable()) return m_status;
    return m_status = item ? SetXrecord(dictionary, key, item.get(), merge, appendAfter) : Acad::eInvalidInput;
}

Acad::ErrorStatus CDictionaryStorage::StoreXrecord(AcDbDictionary& dictionary, std::wstring_view key,
                                                   const ResbufChain& items) {
    const auto xrecord = AcDbObjectPointer<AcDbXrecord>::create();
    // The new record is filled before it enters the dictionary, so a failure here leaves the old
    // entry in place. An empty chain has nothing to dereference and stores a record without items.
    m_status = items ? xrecord->setFromRbChain(*items.get()) : Acad::eOk;
    AcDbObjectId id;
    if (m_status == Acad::eOk) m_status = dictionary.setAt(key, xrecord.get(), id);
    return m_status;
}
