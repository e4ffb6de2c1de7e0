// Dialog numbers that customers, props and reactions start and the dialog table lacks, in
// either language: in Chinese a dialog with lines and texts, in English a translation of
// each line (where the scene has the language table).
#include "app/content_check/authored_calls.h"
#include "app/content_check/content_check.h"
#include "customers/customer.h"
#include "customers/customers_controller.h"
#include "platform/core/world.h"
#include "story/dialog_controller.h"
#include "story/phone.h"
#include "story/sticky_note.h"
#include "ui/localization.h"

namespace diner {
namespace {

// The judge's answers to a wrong item: what is wrong, 32 to 42, and the knife.
constexpr int kLastWrongOrderDialog = 42;

// Holds what the dialog lookups share. Both controllers are fetched once at construction, so it
// must be made after the scene has loaded; either may be null, and Check handles that.
class DialogUses {
 public:
  DialogUses(const CheckScene& scene, std::vector<Finding>& out)
      : scene_(scene),
        out_(out),
        dialogs_(DialogController::instance.Get()),
        texts_(Localization::instance.Get()) {}

  // The subject is the number alone, such as "dialog31", for all of the dialog's lines and both
  // languages, so one exception would cover every such finding for that dialog in its scene.
  void Check(const GameObject& user, int index, const std::string& use) {
    const std::string what = use + " uses dialog " + std::to_string(index);
    const std::string subject = "dialog" + std::to_string(index);
    const DialogController::DialogObject* dialog = dialogs_ ? dialogs_->GetDialog(index) : nullptr;
    if (!dialog || dialog->dialogsChildTexts.empty()) {
      scene_.AddAt(
          out_, "dialog-missing", user, subject,
          what + (dialogs_ ? ", which the dialog table lacks" : ", and no DialogController"));
      return;
    }
    for (size_t line = 0; line < dialog->dialogsChildTexts.size(); ++line) {
      const std::string& text = dialog->dialogsChildTexts[line].dialogText;
      const std::string where = what + ", line " + std::to_string(line);
      if (text.empty()) {
        scene_.AddAt(out_, "dialog-missing", user, subject, where + " has no text (zh)");
        // A line without Chinese text has no key to look up its English by, so it gets one finding
        // and the next line is tried.
        continue;
      }
      const Localization::Entry* entry = texts_ ? texts_->Find(text) : nullptr;
      // Without a language table the English is not checked at all; with one, a missing entry and
      // an empty translation count the same.
      if (texts_ && (!entry || entry->en.empty()))
        scene_.AddAt(out_, "dialog-missing", user, subject, where + " has no English (en)");
    }
  }

 private:
  const CheckScene& scene_;
  std::vector<Finding>& out_;
  const DialogController* dialogs_;
  const Localization* texts_;
};

}  // namespace

void FindMissingDialogs(const CheckScene& scene, std::vector<Finding>& out) {
  DialogUses uses(scene, out);
  const CustomersController* flow = CustomersController::instance.Get();
  bool anyCustomer = false;
  if (flow) {
    for (size_t day = 0; day < flow->days.size(); ++day)
      for (const Asset<Template>& source : flow->days[day].customerTemplates) {
        const Customer* customer = source ? source->root->GetComponent<Customer>() : nullptr;
        if (!customer) continue;
        const std::string night = "night " + std::to_string(day + 1);
        // The list is indexed by night from zero: a customer coming on night 3 has day 2 and needs
        // at least three entries. Shorter lists are reported and skipped before the index is used.
        if (day >= customer->dayTextDialogID.size()) {
          CheckScene::AddForTemplate(out, "dialog-missing", source, "dayTextDialogID",
                                     "comes on " + night + " and has no dialog for it");
          continue;
        }
        anyCustomer = true;
        const int order = customer->dayTextDialogID[day];
        uses.Check(*source->root, order, night + "'s order");
        // The thanks is the number right after the order: an order at dialog 30 is thanked with
        // 31. Both must exist.
        uses.Check(*source->root, order + 1, night + "'s thanks");
      }
  }
  // Wrong-order answers matter only when some customer has an order dialog. The flag is set only
  // where flow is non-null, so flow can be used here.
  if (anyCustomer) {
    const GameObject& judge = flow->Owner();
    // The upper bound is included. These dialogs belong to no single customer, so they are
    // reported at the controller's object.
    for (int d = Customer::kWrongItemDialog; d <= kLastWrongOrderDialog; ++d)
      uses.Check(judge, d, "a wrong order");
    uses.Check(judge, Customer::kKnifeDialog, "a knife handed over");
  }
  for (const GameObject* tree : scene.Trees()) {
    for (const Phone* phone : tree->GetComponentsInChildren<Phone>(true))
      uses.Check(phone->Owner(), phone->dialogID, "the phone");
    for (const StickyNote* note : tree->GetComponentsInChildren<StickyNote>(true))
      uses.Check(note->Owner(), note->dialogID, "the note");
    for (const AuthoredCallSite& site : AuthoredCalls(*tree)) {
      // A call whose argument isn't a whole number gives null and is passed over; of the rest,
      // only the two operations named below take a dialog number.
      const int* index = IntArgument(*site.call);
      if (index && (site.call->operation == "StartDialog" || site.call->operation == "SetDialogID"))
        uses.Check(*site.owner, *index, "\"" + site.heardOn + "\"'s " + site.call->operation);
    }
  }
}

}  // namespace diner
