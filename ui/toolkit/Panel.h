#pragma once

// TPanel: a container whose edge is drawn as up to two bevels, the outer
// one around the inner one. Its controls are placed relative to its own
// corner, bevels included.

#include <QString>
#include <QWidget>

namespace kestrane {

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

class TPanel : public QWidget {
 public:
  explicit TPanel(QWidget* parent);

  void SetBevelOuter(TPanelBevel bevel);
  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelInner(TPanelBevel bevel);
  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelWidth(int width);
  int BevelWidth() const { return bevelWidth_; }
  // Drawn centred inside the bevels; empty for none.
  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
  TPanelBevel bevelInner_ = TPanelBevel::bvNone;
  int bevelWidth_ = 1;
  QString caption_;
};

}  // namespace kestrane
