// Marks the control that has the focus in every window of the ledger library: a light yellow
// background and bold text while it is selected, its own colour and style back when the focus
// moves on. Buttons and everything that takes no input are never marked; lists, drop lists and
// rich text keep their colours. When switched on (the shipped windows leave both off), a filled
// box drawn behind the control and an indicator left of it go with the highlight. The touch
// keyboard is never started (TouchInputAvailable answers 0 on this platform, and every window
// switches it off when it opens).
//
// The window frame hands each event to the object before the keyboard navigation sees it
// (FieldHighlightHook, installed when the library loads).
#pragma once

#include "common/WindowFrame.h"
#include "platform/runtime/ControlType.h"
#include "platform/runtime/FontMetrics.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kov {
class Window;
}

namespace activity {

std::uint8_t TouchInputAvailable();

class FieldHighlightClass {
public:
    FieldHighlightClass();  // Construct
    ~FieldHighlightClass(); // Destruct
    FieldHighlightClass(const FieldHighlightClass&) = delete;
    FieldHighlightClass& operator=(const FieldHighlightClass&) = delete;

    virtual void Init(std::uint8_t change_color, kov::Colour background, std::uint8_t bold,
                      std::uint8_t drop_list, kov::Colour background_required, std::uint8_t display_box,
                      kov::Colour box_fill, kov::Colour box_border, std::int16_t box_size,
                      kov::Colour box_fill_required, kov::Colour box_border_required,
                      std::uint8_t display_indicator, kov::Colour indicator_color, std::string indicator,
                      std::int16_t indicator_offset);
    // The window whose controls are marked (the frame's window).
    void use_window(kov::Window* window) { window_ = window; }
    virtual void TakeEvent(int event);
    virtual void ClearHighlight();
    virtual void HighlightControl(int control);
    virtual std::uint8_t IsEligibleControl(int control);
    virtual std::uint8_t UsesTouchKeyboard(int control);

    void SetEnableOSK(std::optional<std::uint8_t> flag = std::nullopt);
    void ShowTouchKeyboard();
    void AddExcludedControlType(std::uint16_t type);

    std::uint8_t CHANGECOLOR = 0;
    kov::Colour BACKGROUNDCOLOR = kov::ColourNone;
    std::uint8_t USEBOLDTEXT = 0;
    std::uint8_t EXCLUDEDROPLIST = 0;
    kov::Colour BACKGROUNDCOLORREQUIRED = kov::ColourNone;
    std::uint8_t DISPLAYBOX = 0;
    kov::Colour BOXFILLCOLOR = kov::ColourNone;
    kov::Colour BOXBORDERCOLOR = kov::ColourNone;
    std::int16_t BOXSIZE = 0;
    kov::Colour BOXFILLCOLORREQUIRED = kov::ColourNone;
    kov::Colour BOXBORDERCOLORREQUIRED = kov::ColourNone;
    std::uint8_t DISPLAYINDICATOR = 0;
    kov::Colour INDICATORCOLOR = kov::ColourNone;
    std::string INDICATORCHARACTER;
    std::int16_t INDICATOROFFSET = 0;
    std::uint8_t ENABLEOSK = 0;
    std::string _POPUPTOUCHKEYBOARDFOLDER;
    int SCFIELD = 0;
    kov::Colour SCCOLOR = kov::ColourNone;
    std::optional<kov::FontSpec> SCSTYLE;
    kov::Colour SCPCOLOR = kov::ColourNone;
    int SCX = 0, SCY = 0, SCW = 0, SCH = 0;
    std::unique_ptr<std::vector<std::uint16_t>> EXCLUDEDCONTROLTYPE;

private:
    kov::Window* window_ = nullptr;
};

// The settings every ledger window gives its object, then SetEnableOSK(false).
void init_ledger_field_highlight(FieldHighlightClass& highlight);

// The library's window hook: one FieldHighlightClass per open window.
class FieldHighlightHook : public module::LibraryWindowHook {
public:
    void init(WINDOWMANAGER& window) override;
    bool take_event(WINDOWMANAGER& window) override;
    void kill(WINDOWMANAGER& window) override;
    FieldHighlightClass* of(WINDOWMANAGER& window);

private:
    std::map<WINDOWMANAGER*, std::unique_ptr<FieldHighlightClass>> objects_;
};

} // namespace activity
