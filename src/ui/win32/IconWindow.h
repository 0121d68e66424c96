#pragma once

#include <windows.h>
// After <windows.h>: HDROP.
#include <shellapi.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/Handles.h"
#include "platform/win32/WindowBase.h"
#include "ui/IconLayout.h"
#include "ui/IconPresenter.h"
#include "ui/MouseGestures.h"
#include "ui/ProgressLine.h"
#include "ui/WindowBand.h"
#include "ui/win32/AboutWindow.h"
#include "ui/win32/GdiProgressSurface.h"
#include "ui/win32/Win32LinkShell.h"

namespace tagclean {

// The main window fIcon: a fixed popup without a title bar, built from the
// control table. It decides nothing: events go to the presenter, and the
// presenter's wishes come back through IconView.
class IconWindow final : public IconView, private WindowBase {
  public:
    // Creates the window hidden and runs its load; the flat-button class
    // must be registered. Null when the system refuses a window.
    static std::unique_ptr<IconWindow> Create(HINSTANCE instance, EngineState& state,
                                              IconCommands& commands);
    ~IconWindow() override;

    using WindowBase::Handle;
    WindowBand& Band() { return band_; }
    IconPresenter& Presenter() { return presenter_; }
    void Show();
    // Writes txtFile and paints it at once, before a run keeps the window busy.
    void ShowFileName(const std::string& name);

    std::string TagText(TagBox box) override;
    void SetTagText(TagBox box, const std::string& text) override;
    void ShowTagLocked(TagBox box, bool locked) override;
    void FocusTagBoxAtEnd(TagBox box) override;
    void FocusFileBox() override;
    void SetNote(const std::string& text) override;
    bool IsRemoveTicked() override;
    void SetRemoveTicked(bool ticked) override;
    void Beep() override;
    void SetCommandsEnabled(bool enabled) override;
    void SetBusyPointer(bool busy) override;
    void RepaintAll() override;
    void SetWindowTitle(const std::string& text) override;
    void DragWindow() override;
    void Minimise() override;
    void Close() override;
    PictureHandle WindowIcon() override;
    void ShowAbout(const AboutRequest& request) override;

  private:
    IconWindow(HINSTANCE instance, EngineState& state, IconCommands& commands);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The tag boxes' and the file box's messages.
    LRESULT HandleControlMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnCreate();
    void CreateControls();
    HWND CreateControl(const ControlPlace& place, int id);
    // As big as `text` in the window's font.
    void SizeToText(HWND label, const char* text);
    void OnCommand(int id, int notification);
    void OnMouseDown(MouseButton button, WPARAM keys, LPARAM position);
    std::optional<LRESULT> OnControlColour(HDC dc, HWND control);
    void OnDestroy();
    void OnDropFiles(HDROP drop);
    int OnChar(HWND edit, int code);

    HWND Control(IconControl id) const { return controls_[static_cast<std::size_t>(id)]; }
    HWND TagBoxWindow(TagBox box) const;
    int Pixels(std::int32_t twips) const { return TwipsToPixels(twips, dpi_); }

    HINSTANCE instance_;
    int dpi_ = 96;
    IconPresenter presenter_;
    GdiProgressSurface surface_;
    std::unique_ptr<ProgressLine> pline_;
    WindowBand band_;
    std::array<HWND, kIconControls.size()> controls_{};
    bool tagLocked_[2] = {true, true};
    // Until the load is done, filling the boxes is no edit of the user's.
    bool loaded_ = false;

    UniqueBrush backgroundBrush_;
    UniqueBrush lockedBrush_;
    UniqueBrush unlockedBrush_;
    UniqueBrush noteBrush_;
    UniqueFont windowFont_;
    UniqueFont buttonFont_;
    UniqueBitmap openPicture_;
    UniqueBitmap exitPicture_;
    UniqueBitmap minimisePicture_;

    Win32LinkShell linkShell_;
    AboutWindow about_;
};

}  // namespace tagclean
