// A sequence of typed values packed into one buffer, texts as UTF-8: how xrecords and extended data are kept.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/database/resbuf.h"

class GroupList {
public:
    // The bytes hold UTF-8, raw bytes, a double, three doubles or, for all whole numbers and ids, an int64_t.
    struct Item {
        int code;
        std::string_view bytes;

        template <class Value>
        Value As() const {
            Value value;
            std::memcpy(&value, bytes.data(), sizeof value);
            return value;
        }
    };

    class Iterator {
    public:
        explicit Iterator(const char* position) : m_position(position) {}
        Item operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator&) const = default;

    private:
        const char* m_position;
    };

    Iterator begin() const { return Iterator(m_buffer.data()); }
    Iterator end() const { return Iterator(m_buffer.data() + m_buffer.size()); }
    bool IsEmpty() const { return m_buffer.empty(); }

    void Reserve(size_t items, size_t bytes);
    void Append(const Item& item);

    template <class Value>
    void AppendValue(int code, const Value& value) {
        static_assert(std::is_trivially_copyable_v<Value>);
        Append({code, {reinterpret_cast<const char*>(&value), sizeof value}});
    }

    // False, and nothing is appended, for a type that holds no value.
    bool Append(const resbuf& item);

    ResbufChain ToChain() const;

private:
    std::string m_buffer;
};
