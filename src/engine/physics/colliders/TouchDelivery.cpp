/*
 * Hands a step's touch reports to the components concerned. Deliver calls Tell twice for a report
 * that still qualifies, once from either side, the second time with the normals turned round. Tell
 * addresses the collider's own node and then its body's node, sending enter and exit through the
 * hook tables and stay through the node's TellStay.
 */
#include "engine/physics/colliders/TouchDelivery.h"

#include "engine/physics/bodies/Body.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/Node.h"

namespace rt {
namespace {

// By TouchPhase.
constexpr std::array TriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
constexpr std::array CollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};

void Tell(const TouchReport& report, const ShapeOrigin& own, const ShapeOrigin& other, std::span<const ContactPoint> contacts) {
    Node& otherNode = other.Carrier ? other.Carrier->GetNode() : other.Source->GetNode();
    const Collision collision{*own.Source, *other.Source, other.Carrier.Get(), otherNode, contacts};
    const auto phase = static_cast<std::size_t>(report.Phase);
    const auto tell = [&](Node& node) {
        if (report.Phase == TouchPhase::Stay) return report.IsTrigger ? node.TellStay(*other.Source) : node.TellStay(collision);
        // Counted, because a hook may add components.
        for (std::size_t index = 0; index < node.Components().size(); ++index) {
            Component& component = *node.Components()[index];
            // A hook called earlier in this loop may have switched this component off.
            if (!component.IsLive()) continue;
            report.IsTrigger ? (component.*TriggerHooks[phase])(*other.Source) : (component.*CollisionHooks[phase])(collision);
        }
    };
    Node& node = own.Source->GetNode();
    tell(node);
    // A body on the collider's own node was reached by the first call, and would otherwise hear
    // the touch twice.
    if (own.Carrier && &own.Carrier->GetNode() != &node) tell(own.Carrier->GetNode());
}

}  // namespace

void Deliver(const TouchReports& touches) {
    std::vector<ContactPoint> mirrored;
    for (const TouchReport& report : touches.Reports) {
        if (!report.First.Source || !report.Second.Source) continue;
        // An exit goes out even if a collider is no longer live. Enter and stay need both live,
        // which the hooks of an earlier report may have changed.
        if (report.Phase != TouchPhase::Exit && !(report.First.Source->IsLive() && report.Second.Source->IsLive())) continue;
        const auto contacts = std::span(touches.Contacts).subspan(report.ContactStart, report.ContactCount);
        Tell(report, report.First, report.Second, contacts);
        mirrored.assign(contacts.begin(), contacts.end());
        for (ContactPoint& contact : mirrored) contact.Normal = -contact.Normal;
        Tell(report, report.Second, report.First, mirrored);
    }
}

}  // namespace rt
