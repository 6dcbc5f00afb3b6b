#pragma once

#include "DibContainer.h"
#include "StaffGeometry.h"

#include <array>
#include <string>
#include <string_view>

class QTimer;

namespace kelvaro {

class DibImage;
class Label3D;
class PanelDragger;
class PreferenceSource;
struct DrillState;
struct UserLimits;

// The treble staff panel (DIBContainer1): one note with its signs, exactly
// the ledger lines it needs, the number of its string and its name. The
// view never draws lines itself: it moves, shows and hides the pictures of
// its list and changes their pixels in place. It is the question display of
// the Show note and Flash drills, the fretboard's hover preview and the
// Write note drill's input: the note under the pointer becomes WrittenNote
// and a click in a running Write note drill is reported by staffClicked().
class StaffView : public DibContainer {
    Q_OBJECT
public:
    static constexpr int Width = 272;
    static constexpr int Height = 204;
    // Pictures of the list, by index.
    enum Picture {
        StaffPicture = 0,
        HeadPicture,
        CoverPicture,
        SharpPicture,
        FlatPicture,
        DoubleSharpPicture,
        FirstStringPicture,
        EmptyStaffPicture = 12,
        PictureCount
    };

    explicit StaffView(QWidget* parent = nullptr);

    // What the view reads: ForceString, the drill's state (WrittenNote is
    // written here), the Flash choice, the fade timer and the panel drag.
    void setLimits(const UserLimits* limits) { m_limits = limits; }
    void setDrillState(DrillState* drill) { m_drill = drill; }
    void setPreferences(const PreferenceSource* preferences) { m_preferences = preferences; }
    void setFlashTimer(QTimer* timer4);
    void setPanelDragger(PanelDragger* dragger) { m_dragger = dragger; }

    // The staff constants from the pictures' start positions.
    void SetStaffConstants();
    const StaffGeometry& staffGeometry() const { return m_geometry; }
    int StaffTop(std::string_view name) const { return m_geometry.StaffTop(name); }
    void EmptyStaffPixelMap() { m_geometry.EmptyStaffPixelMap(); }
    void BuildStaffPixelMap() { m_geometry.BuildStaffPixelMap(); }

    // Shows a spelling's head and signs (an empty spelling returns to rest)
    // and, with ForceString, the number of string 1..6.
    void ShowStaffNote(std::string_view spelling, int stringNo);
    // Uncovers the ledger lines from the lower to the higher note.
    void PlaceLedgerLines(std::string_view low, std::string_view high);
    // The white-staff toggle: inverts every picture's colours.
    void InvertStaffColours();
    // Draws a 1-pixel frame in a pixel colour along the visible edges.
    void FrameStaff(QRgb pixel);
    // The note-name label's caption.
    void setNoteName(const QString& name);
    QString noteName() const;
    // One tick of the flash fade.
    void Timer4Timer();

    // The controls.
    DibImage* staffPicture() const { return m_images[1]; } // DIBImage1
    DibImage* image(int number) const;                     // DIBImage1..15
    DibImage* noteHead() const { return m_images[2]; }
    DibImage* lowerCover() const { return m_images[3]; }
    DibImage* sharpSign() const { return m_images[4]; }
    DibImage* flatSign() const { return m_images[5]; }
    DibImage* upperCover() const { return m_images[6]; }
    DibImage* secondFlatSign() const { return m_images[7]; }
    DibImage* doubleSharpSign() const { return m_images[8]; }
    DibImage* stringNumber(int stringNo) const { return image(8 + stringNo); } // 1..6
    DibImage* flashCover() const { return m_images[15]; }
    Label3D* noteLabel() const { return m_label; }

Q_SIGNALS:
    // A click on the staff during a running Write note drill: the receiver
    // judges DrillState::WrittenNote.
    void staffClicked();

private:
    void loadPictures();
    void createControls();
    void connectPointer();
    void moveNoteTo(int headTop);
    void showAccidentals(std::string_view spelling);
    void startFlash();
    void DIBImage1MouseDown(QPoint pos);
    void DIBImage1MouseMove(QPoint pos);
    void DIBImage1MouseUp();
    void DIBImage1Click();
    bool writingAllowed() const;

    std::array<DibImage*, 16> m_images{}; // by DIBImage number; [0] unused
    Label3D* m_label = nullptr;
    StaffGeometry m_geometry;

    const UserLimits* m_limits = nullptr;
    DrillState* m_drill = nullptr;
    const PreferenceSource* m_preferences = nullptr;
    QTimer* m_flashTimer = nullptr;
    PanelDragger* m_dragger = nullptr;
};

} // namespace kelvaro
