#pragma once

#include "MetafileRecorder.h"

#include <QRegion>

#include <optional>
#include <vector>

// What the player's device context holds while it plays the records: the selected pen, brush and font,
// the text colour, the fill mode and the clip. Settings are written only when they change; objects are
// kept in a small cache so that going back to a recent colour selects it again instead of creating it.
//
// The clip can only be cut down by records, so each clip lives in a saved context: a new clip restores
// the context and saves it again. A saved context must hold no object that may be deleted meanwhile, so
// objects made at the start and never deleted are selected before saving.
class MetafileDc {
  public:
    explicit MetafileDc(MetafileRecorder& recorder);

    void UsePen(const MetafilePen& pen);
    void UseBrush(const MetafileBrush& brush);
    void UseFont(const MetafileFont& font);
    void UseTextColor(QRgb color);
    void UseFillMode(bool winding);
    // In logical units; nullopt: nothing clipped.
    void UseClip(const std::optional<QRegion>& clip);

  private:
    template <typename Look> struct Cache {
        struct Entry {
            Look look;
            int index;
            unsigned long lastUse;
        };
        std::vector<Entry> entries;
    };
    struct Selection {
        int pen = -1;
        int brush = -1;
        int font = -1;
        std::optional<QRgb> textColor;
        std::optional<bool> winding;
    };

    template <typename Look, typename Create> int Obtain(Cache<Look>& cache, const Look& look, Create create);
    void Select(int& selected, int index);

    MetafileRecorder& recorder_;
    Cache<MetafilePen> pens_;
    Cache<MetafileBrush> brushes_;
    Cache<MetafileFont> fonts_;
    unsigned long uses_ = 0;
    int basePen_ = -1;
    int baseBrush_ = -1;
    int baseFont_ = -1;
    Selection current_;
    Selection saved_;
    bool contextSaved_ = false;
    std::optional<QRegion> clip_;
};
