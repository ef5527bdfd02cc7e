#pragma once

#include <cstdint>
#include <vector>

// The arguments handed to a command's factory: pointer-sized values in the
// order they were added (shapes, lists, integers or addresses of values that
// live only for the call; which stands where is fixed per command). Built on
// the caller's stack; the factory copies what it needs. Never frees a value.
class CShapeSet {
public:
    virtual ~CShapeSet() = default;
    virtual int GetCount();
    // 0 when the index is below 0 or above count - 1.
    virtual std::intptr_t GetAt(int index);
    virtual void RemoveAll();
    void Add(std::intptr_t value);

private:
    std::vector<std::intptr_t> m_values;
};
