#pragma once

#include "stage/device.h"
#include "stage/stage.h"

namespace glowbox {

// Asks its question on the stage, above all else, with the clip QuestionDialog.
class StageDialog : public Dialog {
 public:
  StageDialog(Stage& stage, Background& background) : stage_(stage), background_(background) {}

  // The art must last until close().
  void setArt(const ClipSource& art) { art_ = &art; }
  // A question asked while one is up is ignored.
  void ask(const Question& question, std::function<void(bool yes)> answer) override;
  bool isOpen() const { return static_cast<bool>(clip_); }
  void answer(bool yes);
  // Takes the question down unanswered.
  void close();

 private:
  Stage& stage_;
  Background& background_;
  const ClipSource* art_ = nullptr;
  std::shared_ptr<Clip> clip_;
  std::function<void(bool yes)> answer_;
};

}  // namespace glowbox
