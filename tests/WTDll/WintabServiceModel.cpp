#include "WTDll/WintabServiceModel.h"

#include "WTCommon/WireBytes.h"
#include "WTDll/PenBridge32.h"
#include "WTDll/RequestIds.h"
#include "WTDll/WintabConvert.h"

#include <algorithm>
#include <cstring>

namespace {

using Bytes = CWintabServiceModel::Bytes;

Bytes Status(uint32_t status, size_t size = 4)
{
    // Sized once: GCC 12 at -O3 takes growing a small vector twice for an
    // overflow.
    Bytes b(std::max<size_t>(size, 4), 0);
    PutU32(b.data(), status);
    b.resize(size);
    return b;
}

Bytes Typed(uint32_t type)
{
    Bytes b = Status(0);
    AppendU16(b, type);
    return b;
}

uint32_t U16At(const Bytes& b, size_t at)
{
    return at + 2 <= b.size() ? GetU16(b.data() + at) : 0;
}
uint32_t U32At(const Bytes& b, size_t at)
{
    return at + 4 <= b.size() ? GetU32(b.data() + at) : 0;
}

Bytes DefaultWireContext()
{
    LOGCONTEXTA c {};
    std::strcpy(c.lcName, "Default Digitizing");
    c.lcOptions = CXO_MESSAGES;
    c.lcMsgBase = WT_DEFBASE;
    c.lcPktRate = 100;
    c.lcPktData = PK_CONTEXT | PK_SERIAL_NUMBER | PK_X | PK_Y | PK_NORMAL_PRESSURE;
    c.lcInExtX = c.lcOutExtX = 40000;
    c.lcInExtY = c.lcOutExtY = 30000;
    Bytes wire(WIRE_CONTEXT_SIZE);
    PackContext(wire.data(), &c, false);
    return wire;
}

} // namespace

int CWintabServiceModel::Seen(uint16_t id)
{
    std::lock_guard lock(m_mutex);
    return m_seen[id];
}

int CWintabServiceModel::SeenInfo(uint32_t category, uint32_t index)
{
    std::lock_guard lock(m_mutex);
    return m_seenInfo[(category << 16) | index];
}

Bytes CWintabServiceModel::Info(uint32_t category, uint32_t index)
{
    if (index == 0) {
        // A whole category: its size is all the library asks for here.
        if (category == m_categoryWithoutSize)
            return Typed(20);
        Bytes b = Typed(20);
        b.resize(b.size() + 100 + category, 0);
        return b;
    }
    Bytes b;
    if (category == WTI_INTERFACE && index == IFC_SPECVERSION) {
        b = Typed(2);
        AppendU16(b, m_standardVersion);
    } else if (category == WTI_INTERFACE && index == IFC_IMPLVERSION) {
        b = Typed(2);
        AppendU16(b, m_implVersion);
    } else if (category == WTI_INTERFACE && index == IFC_CTXSAVESIZE) {
        b = Typed(4);
        AppendU32(b, kSaveSize);
    } else if (category == WTI_INTERFACE && index == IFC_WINTABID) {
        b = Typed(16);
        const char id[] = "Arvendel Test Tablet";
        b.insert(b.end(), id, id + sizeof(id));
    } else if (category == WTI_EXTENSIONS + 1 && index == EXT_MASK) {
        b = Typed(4);
        AppendU32(b, kExtensionMask);
    } else if (category == WTI_EXTENSIONS && index == EXT_DEFAULT) {
        b = Typed(6);
        AppendU16(b, 2);
        AppendU16(b, 0);
        AppendU16(b, 0);
    } else if ((category == WTI_DEFCONTEXT || category == WTI_DEFSYSCTX) && index == 0xFFFF) {
        b = Typed(9);
        const Bytes wire = DefaultWireContext();
        b.insert(b.end(), wire.begin(), wire.end());
    } else if (category == WTI_DEVICES && index == DVC_NAME) {
        b = Typed(17);
        const char name[] = "Stylus Panel 6x8";
        b.insert(b.end(), name, name + sizeof(name));
    } else {
        b = Typed(2);
        AppendU16(b, index);
    }
    return b;
}

Bytes CWintabServiceModel::Packets(const Bytes& request)
{
    const uint32_t handle = U32At(request, 2);
    const uint32_t mode = U16At(request, 6);
    const uint32_t max = U16At(request, 8);
    const uint32_t first = U16At(request, 10);
    const uint32_t last = U16At(request, 12);
    auto it = m_contexts.find(handle);
    if (it == m_contexts.end())
        return Status(0x80000000);
    Context& c = it->second;
    const uint32_t pktData = GetU32(c.wire.data() + 94);

    // The packets this read covers; a reply carries at most two of them, so
    // that longer reads run over continuations (the index of the next one).
    std::vector<uint32_t> covered;
    for (uint32_t s = c.nextSerial; s <= kQueuedPackets; ++s) {
        if (mode <= 1 || (s >= first && s <= last))
            covered.push_back(s);
    }
    if (covered.size() > max)
        covered.resize(max);
    const uint32_t offset = U32At(request, 14);
    std::vector<uint32_t> serials;
    for (uint32_t i = offset; i < covered.size() && serials.size() < 2; ++i)
        serials.push_back(covered[i]);
    const bool more = offset + serials.size() < covered.size();
    if ((mode == 1 || mode == 3) && !more && !covered.empty())
        c.nextSerial = covered.back() + 1;
    const uint32_t skip = offset;

    Bytes b = Status(more ? IPC_STATUS_MORE : 0);
    AppendU32(b, pktData);
    AppendU16(b, static_cast<uint32_t>(serials.size()));
    AppendU32(b, more ? skip + static_cast<uint32_t>(serials.size()) : 0);
    for (uint32_t s : serials) {
        Bytes record(WIRE_PACKET_SIZE, 0);
        PutU16(record.data() + 10, s);
        PutU32(record.data() + 18, 100 * s);
        PutU32(record.data() + 22, 200 * s);
        PutU16(record.data() + 30, 10 * s);
        PutU16(record.data() + 44, s);
        b.insert(b.end(), record.begin(), record.end());
    }
    return b;
}

Bytes CWintabServiceModel::Answer(const Bytes& request)
{
    std::lock_guard lock(m_mutex);
    const uint16_t id = static_cast<uint16_t>(U16At(request, 0));
    ++m_seen[id];
    if (id == IPC_WTINFO)
        ++m_seenInfo[(U16At(request, 2) << 16) | U16At(request, 4)];
    if (id == IPC_DISCONNECT)
        return Status(0);
    if (Clock::now() < m_answerFrom)
        return Status(0x80000000);

    switch (id) {
    case IPC_WTINFO:
        return Info(U16At(request, 2), U16At(request, 4));
    case IPC_WTOPEN: {
        if (request.size() < 208)
            return Status(0x80000000);
        const uint32_t handle = ++m_nextContext;
        Context& c = m_contexts[handle];
        c.window = U32At(request, 2);
        c.wire.assign(request.begin() + 8, request.begin() + 208);
        Bytes b = Status(0);
        AppendU32(b, handle);
        b.insert(b.end(), c.wire.begin(), c.wire.end());
        return b;
    }
    case IPC_WTCLOSE:
        return Status(m_contexts.erase(U32At(request, 2)) ? 0 : 0x80000000, 8);
    case IPC_WTGET: {
        auto it = m_contexts.find(U32At(request, 2));
        if (it == m_contexts.end())
            return Status(0x80000000);
        Bytes b = Status(0);
        b.insert(b.end(), it->second.wire.begin(), it->second.wire.end());
        return b;
    }
    case IPC_PACKETS:
        return Packets(request);
    case IPC_QUEUEINFO: {
        auto it = m_contexts.find(U32At(request, 2));
        if (it == m_contexts.end())
            return Status(0x80000000, 12);
        const uint32_t oldest = it->second.nextSerial;
        const uint32_t first = std::max(U16At(request, 6), oldest);
        const uint32_t last = std::min(U16At(request, 8), kQueuedPackets);
        Bytes b = Status(0);
        AppendU16(b, 128);
        AppendU16(b, oldest);
        AppendU16(b, kQueuedPackets);
        AppendU16(b, last >= first ? last - first + 1 : 0);
        return b;
    }
    case IPC_WTMGROPEN: {
        Bytes b = Status(0);
        AppendU32(b, 0x77);
        return b;
    }
    case IPC_WTMGRCONTEXTENUM: {
        Bytes b = Status(0);
        AppendU16(b, static_cast<uint32_t>(m_contexts.size()));
        AppendU32(b, 0);
        for (const auto& [handle, context] : m_contexts)
            AppendU32(b, handle);
        return b;
    }
    case IPC_WTMGRCONTEXTOWNER: {
        auto it = m_contexts.find(U32At(request, 6));
        Bytes b = Status(it == m_contexts.end() ? 0x80000000 : 0);
        AppendU32(b, it == m_contexts.end() ? 0 : it->second.window);
        return b;
    }
    case IPC_WTMGRDEFCONTEXT: {
        Bytes b = Status(0);
        AppendU32(b, m_contexts.empty() ? 0 : m_contexts.begin()->first);
        return b;
    }
    case IPC_WTMGRCSRENABLE:
    case IPC_AVWTSHUTDOWN:
    case IPC_AVWTDEBUGLOG: {
        Bytes b = Status(0);
        b.push_back(1);
        b.push_back(0);
        return b;
    }
    default:
        return Status(0);
    }
}
