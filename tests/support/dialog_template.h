// Reads an extended dialog template (DLGTEMPLATEEX and its DLGITEMTEMPLATEEX items) as the dialog
// manager sees it, so that a test can compare a compiled template field by field.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <cwctype>
#include <optional>
#include <string>
#include <vector>

namespace resource_test {

struct DialogItem {
    DWORD helpId = 0;
    DWORD exStyle = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    int32_t id = 0;
    std::wstring className; // lower case; a predefined class atom as its name ("button", "static", ...)
    std::wstring text;      // an ordinal (an icon's resource id) as "#128"
    WORD extraBytes = 0;    // creation data handed to WM_CREATE
};

struct DialogTemplate {
    DWORD helpId = 0;
    DWORD exStyle = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    std::wstring menu;
    std::wstring windowClass;
    std::wstring title;
    WORD pointSize = 0; // the font fields are there only with DS_SETFONT
    WORD weight = 0;
    BYTE italic = 0;
    BYTE charset = 0;
    std::wstring typeface;
    std::vector<DialogItem> items;
};

namespace detail {

// Sequential reads that never run past the end: a short template leaves ok() false.
class TemplateReader {
public:
    TemplateReader(const BYTE* data, size_t size) : data_(data), size_(size) {}

    bool ok() const { return ok_; }

    template <class T> T Read() {
        T value{};
        if (size_ - pos_ < sizeof(T)) {
            ok_ = false;
            pos_ = size_;
            return value;
        }
        std::memcpy(&value, data_ + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }

    std::wstring ReadString(WCHAR first) {
        std::wstring text;
        for (WCHAR c = first; ok_ && c != 0; c = Read<WCHAR>())
            text += c;
        return text;
    }

    // sz_Or_Ord: 0 for none, 0xFFFF followed by an ordinal, or a zero-terminated string.
    std::wstring ReadNameOrOrdinal() {
        WCHAR first = Read<WCHAR>();
        if (first == 0xFFFF)
            return L"#" + std::to_wstring(Read<WORD>());
        return ReadString(first);
    }

    std::wstring ReadClassName() {
        static const wchar_t* const predefined[] = {L"button",  L"edit",      L"static",
                                                    L"listbox", L"scrollbar", L"combobox"};
        WCHAR first = Read<WCHAR>();
        std::wstring name;
        if (first == 0xFFFF) {
            WORD atom = Read<WORD>();
            name = atom >= 0x80 && atom <= 0x85 ? predefined[atom - 0x80] : L"#" + std::to_wstring(atom);
        } else {
            name = ReadString(first);
        }
        for (auto& c : name)
            c = static_cast<wchar_t>(std::towlower(c));
        return name;
    }

    void Skip(size_t bytes) {
        if (size_ - pos_ < bytes) {
            ok_ = false;
            pos_ = size_;
            return;
        }
        pos_ += bytes;
    }

    // Items start on a DWORD boundary of the template.
    void AlignToDword() { Skip((4 - pos_ % 4) % 4); }

private:
    const BYTE* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};

} // namespace detail

// nullopt when the bytes are no extended template or end before its last item does.
inline std::optional<DialogTemplate> ParseDialogTemplateEx(const void* data, size_t size) {
    detail::TemplateReader in(static_cast<const BYTE*>(data), size);
    if (in.Read<WORD>() != 1 || in.Read<WORD>() != 0xFFFF)
        return std::nullopt;

    DialogTemplate dialog;
    dialog.helpId = in.Read<DWORD>();
    dialog.exStyle = in.Read<DWORD>();
    dialog.style = in.Read<DWORD>();
    WORD count = in.Read<WORD>();
    dialog.x = in.Read<short>();
    dialog.y = in.Read<short>();
    dialog.cx = in.Read<short>();
    dialog.cy = in.Read<short>();
    dialog.menu = in.ReadNameOrOrdinal();
    dialog.windowClass = in.ReadNameOrOrdinal();
    dialog.title = in.ReadString(in.Read<WCHAR>());
    if (dialog.style & DS_SETFONT) {
        dialog.pointSize = in.Read<WORD>();
        dialog.weight = in.Read<WORD>();
        dialog.italic = in.Read<BYTE>();
        dialog.charset = in.Read<BYTE>();
        dialog.typeface = in.ReadString(in.Read<WCHAR>());
    }

    for (WORD i = 0; i < count && in.ok(); ++i) {
        in.AlignToDword();
        DialogItem item;
        item.helpId = in.Read<DWORD>();
        item.exStyle = in.Read<DWORD>();
        item.style = in.Read<DWORD>();
        item.x = in.Read<short>();
        item.y = in.Read<short>();
        item.cx = in.Read<short>();
        item.cy = in.Read<short>();
        item.id = in.Read<int32_t>();
        item.className = in.ReadClassName();
        item.text = in.ReadNameOrOrdinal();
        item.extraBytes = in.Read<WORD>();
        in.Skip(item.extraBytes);
        dialog.items.push_back(item);
    }
    if (!in.ok())
        return std::nullopt;
    return dialog;
}

} // namespace resource_test
