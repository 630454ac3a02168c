// Result buffers: the chains of typed values that carry extended data, xrecords and system variables.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "host/database/group_codes.h"
#include "host/database/object_id.h"
#include "host/geometry/point.h"

using ads_real = double;
using ads_point = double[3];
using ads_matrix = double[4][4];

struct ads_binary {
    int32_t clen;
    char* buf;
};

// An item owns its text or bytes. KindOfGroup(restype) tells which member holds the value.
struct resbuf {
    resbuf* rbnext;
    int16_t restype;
    union {
        ads_point rpoint;
        ads_real rreal;
        int16_t rint;
        int32_t rlong;
        int64_t mnInt64;
        wchar_t* rstring;
        ads_name rlname;
        ads_binary rbinary;
    } resval;
};

// A zeroed item, and the release of a whole chain (null is fine).
resbuf* acutNewRb(int type);
int acutRelRb(resbuf* chain);

// The texts that items own.
wchar_t* acutNewString(std::wstring_view text);
void acutDelString(wchar_t*& text);

// An item's value; empty, or the origin, when it holds another kind.
std::wstring_view TextOf(const resbuf& item);
std::string_view BytesOf(const resbuf& item);
AcGePoint3d PointOf(const resbuf& item);

// Owns a chain, grows it at its end and walks it: `for (const resbuf& item : chain)`.
class ResbufChain {
public:
    class Iterator {
    public:
        explicit Iterator(resbuf* item) : m_item(item) {}
        resbuf& operator*() const { return *m_item; }
        Iterator& operator++() {
            m_item = m_item->rbnext;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        resbuf* m_item;
    };

    ResbufChain() = default;
    explicit ResbufChain(resbuf* chain) : m_head(chain) {}
    ResbufChain(ResbufChain&& other) noexcept : m_head(other.release()) {}
    ResbufChain& operator=(ResbufChain&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~ResbufChain() { acutRelRb(m_head); }

    resbuf* get() const { return m_head; }
    resbuf* operator->() const { return m_head; }
    explicit operator bool() const { return m_head != nullptr; }
    Iterator begin() const { return Iterator(m_head); }
    Iterator end() const { return Iterator(nullptr); }

    resbuf* release();
    void reset(resbuf* chain = nullptr);

    // For calls that hand a chain out: `xrecord->rbChain(chain.receive())`.
    resbuf** receive();

    // A number is converted to the type's kind of number. A value that the type cannot hold appends nothing and
    // answers false.
    bool Append(int type, std::wstring_view text);
    bool Append(int type, double number);
    bool Append(int type, int32_t number) { return Append(type, int64_t{number}); }
    bool Append(int type, int64_t number);
    bool Append(int type, const AcGePoint3d& point);
    bool Append(int type, AcDbObjectId id);
    bool AppendBytes(int type, std::string_view bytes);

    // Links another chain to the end.
    void Append(ResbufChain&& tail);

    // Appends pairs of a type and a value; a closing 0 or RTNONE is allowed.
    bool AppendPairs(int = 0) { return true; }
    template <class Value, class... Rest>
    bool AppendPairs(int type, const Value& value, const Rest&... rest) {
        return Append(type, value) && AppendPairs(rest...);
    }

private:
    resbuf& AppendItem(int type);
    resbuf*& EndLink();

    resbuf* m_head = nullptr;
    resbuf* m_last = nullptr;  // where the search for the end starts
};

// A new chain from pairs of a type and a value; null when a value does not suit its type.
template <class... Pairs>
resbuf* acutBuildList(const Pairs&... pairs) {
    ResbufChain chain;
    return chain.AppendPairs(pairs...) ? chain.release() : nullptr;
}
