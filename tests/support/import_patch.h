#pragma once

// Swaps one entry of a module's import address table for the lifetime of the object, so a test can
// stand in for a platform function that the code under test calls through its imports.

#include <windows.h>

#include <string.h>

class ImportPatch {
public:
    // module: the image whose imports are patched (nullptr: the program itself); dll: the name it
    // imports from, case-insensitive ("KERNEL32.dll"); function: the imported name.
    ImportPatch(HMODULE module, const char* dll, const char* function, void* replacement) {
        m_pEntry = FindEntry(module ? module : GetModuleHandleA(nullptr), dll, function);
        if (m_pEntry) {
            m_pOriginal = reinterpret_cast<void*>(*m_pEntry);
            Write(reinterpret_cast<ULONG_PTR>(replacement));
        }
    }

    ~ImportPatch() {
        if (m_pEntry)
            Write(reinterpret_cast<ULONG_PTR>(m_pOriginal));
    }

    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;

    // False when the module does not import that function by name from that DLL.
    bool Installed() const { return m_pEntry != nullptr; }
    void* Original() const { return m_pOriginal; }

private:
    static ULONG_PTR* FindEntry(HMODULE module, const char* dll, const char* function) {
        auto* base = reinterpret_cast<BYTE*>(module);
        auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
        auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (dir.VirtualAddress == 0)
            return nullptr;
        for (auto* desc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); desc->Name;
             ++desc) {
            // Without its name table a loaded descriptor holds only addresses: nothing to match.
            if (!desc->OriginalFirstThunk ||
                _stricmp(reinterpret_cast<const char*>(base + desc->Name), dll) != 0)
                continue;
            auto* name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->OriginalFirstThunk);
            auto* entry = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->FirstThunk);
            for (; name->u1.AddressOfData; ++name, ++entry) {
                if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal))
                    continue;
                auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
                if (strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
                    return reinterpret_cast<ULONG_PTR*>(&entry->u1.Function);
            }
        }
        return nullptr;
    }

    void Write(ULONG_PTR value) {
        DWORD oldProtect = 0;
        VirtualProtect(m_pEntry, sizeof(*m_pEntry), PAGE_READWRITE, &oldProtect);
        *m_pEntry = value;
        VirtualProtect(m_pEntry, sizeof(*m_pEntry), oldProtect, &oldProtect);
    }

    ULONG_PTR* m_pEntry = nullptr;
    void* m_pOriginal = nullptr;
};
