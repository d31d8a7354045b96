/*
 * Gives body and wheels their shared driven check and velocity scaling, and scores how squarely a
 * wheel's contacts meet its tread.
 */
#include "race/builder/car/physics/ZevoPart.h"

#include "race/builder/car/physics/ZevoPlayer.h"

namespace rt::VyRace {

bool ZevoPart::IsDriven() const { return parentPlayer && !parentPlayer->Broken; }

void ZevoPart::Halt(Body& body, Vec3 kept) {
    body.SetVelocity(body.Velocity() * kept);
    body.SetAngularVelocity(body.AngularVelocity() * kept);
}

void ZevoWheelCollider::OnCollisionStay(const Collision& collision) {
    ZevoBodyCollider::OnCollisionStay(collision);
    // The score only grows here; ZevoWheel::OnFixedUpdate takes it and sets it back to 0.
    for (const ContactPoint& contact : collision.Contacts)
        highDotSide = std::max(highDotSide, 1 - std::abs(glm::dot(contact.Normal, GetNode().Right())));
}

}  // namespace rt::VyRace
