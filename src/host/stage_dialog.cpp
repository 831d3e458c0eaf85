/*
 * Shows one question at a time as a clip on the stage and passes the click on its yes or no to the
 * caller's function.
 */
#include "host/stage_dialog.h"

#include <utility>

namespace glowbox {

void StageDialog::ask(const Question& question, std::function<void(bool yes)> answer) {
  if (isOpen() || !art_) return;
  answer_ = std::move(answer);
  clip_ = stage_.create(*art_, "QuestionDialog");
  background_.prepare(clip_->def().needs());
  clip_->child("title").setText(question.title);
  clip_->child("message").setText(question.message);
  clip_->child("yes.caption").setText(question.yes);
  clip_->child("no.caption").setText(question.no);
  clip_->child("yes").on(On::Click, [this](Event&) { this->answer(true); });
  clip_->child("no").on(On::Click, [this](Event&) { this->answer(false); });
  stage_.root().addChild(clip_);
}

void StageDialog::answer(bool yes) {
  if (!isOpen()) return;
  stage_.run([&] {
    // Taken out before the dialog closes and called after, so that the answer may itself ask the
    // next question: ask() ignores one while a clip is up, and overwrites answer_.
    const auto answer = std::move(answer_);
    close();
    answer(yes);
  });
}

void StageDialog::close() {
  if (isOpen()) stage_.run([this] { std::exchange(clip_, {})->removeFromParent(); });
}

}  // namespace glowbox
