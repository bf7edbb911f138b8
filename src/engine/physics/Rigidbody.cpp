/*
 * Ties a component to a Box2D body that exists only while the component is active and enabled.
 * Setters keep their value in a field and pass it on if there is a body; EnterWorld builds a new
 * body from the fields, and LeaveWorld saves the velocities back into them. BeforeStep and
 * AfterStep hold the poses on either side of a step, between which the drawn pose is interpolated.
 * AfterStep writes the new pose to the transform, while a transform moved by other code returns
 * through OnTransformChanged as a teleport.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/World.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Vantra
{

namespace
{

// Box2D takes a mass of zero or less as 1, so without this floor a weightless body would suddenly
// be heavy.
constexpr float minMass = 1e-4f;
// A body without a collider turns like a disc of about a third of a unit in radius.
constexpr float bareInertiaPerMass = 0.05f;

b2BodyType ToBox2D(BodyType type)
{
    return type == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody;
}

// One value that is not a number would spread through every joint, and Box2D aborts on it.
bool IsUsable(Vector2 value, const Rigidbody& body)
{
    const bool finite = std::isfinite(value.x) && std::isfinite(value.y);
    if (!finite)
        Log::ErrorOnce("The body '" + body.object().name + "' was given a value that is not finite");
    return finite;
}

}

EnumNames<BodyType> NamesOf(BodyType)
{
    return {{"Dynamic", BodyType::Dynamic}, {"Static", BodyType::Static}};
}

void Rigidbody::SetBodyType(BodyType value)
{
    if (std::exchange(_bodyType, value) == value)
        return;
    // A change of type starts from rest in either direction, and equal poses leave nothing to
    // interpolate.
    _velocity = _velocityBeforeStep = {};
    _angularVelocity = 0;
    previous = current;
    if (!body)
        return;
    body->SetType(ToBox2D(value));
    // SetType makes Box2D work out the mass from the fixtures again, so ours has to be put back.
    ApplyMass();
    RefreshListing();
}

void Rigidbody::SetSimulated(bool value)
{
    if (std::exchange(_simulated, value) == value || !body)
        return;
    // Box2D keeps a disabled body with its joints, and what they have built up, out of the step.
    previous = current;
    body->SetEnabled(value);
    if (value)
        body->SetAwake(true);
    RefreshListing();
}

void Rigidbody::SetMass(float value)
{
    if (std::exchange(_mass, value) != value)
        ApplyMass();
}

void Rigidbody::SetGravityScale(float value)
{
    if (std::exchange(_gravityScale, value) == value || !body)
        return;
    body->SetGravityScale(value);
    // Box2D does not apply gravity to a sleeping body, so it would hang there despite the new
    // scale.
    body->SetAwake(true);
}

void Rigidbody::SetLinearDrag(float value)
{
    _linearDrag = value;
    // The field keeps what was given, but the body gets no negative damping, which would speed it
    // up.
    if (body)
        body->SetLinearDamping(std::max(value, 0.f));
}

void Rigidbody::SetAngularDrag(float value)
{
    _angularDrag = value;
    if (body)
        body->SetAngularDamping(std::max(value, 0.f));
}

void Rigidbody::SetFreezeRotation(bool value)
{
    if (std::exchange(_freezeRotation, value) == value || !body)
        return;
    body->SetFixedRotation(value);
    // SetFixedRotation resets the mass data, as SetType does.
    ApplyMass();
}

void Rigidbody::SetContinuous(bool value)
{
    _continuous = value;
    if (body)
        body->SetBullet(value);
}

Vector2 Rigidbody::position() const
{
    // The pose of the last step, not the transform's, which shows a drawn pose while
    // InterpolatedPoses exists.
    return body ? current.position : transform().position();
}

void Rigidbody::SetPosition(Vector2 value)
{
    // The transform's change comes back to OnTransformChanged, which moves the body.
    transform().SetPosition(value);
}

float Rigidbody::rotation() const
{
    return body ? current.rotation : transform().rotation();
}

void Rigidbody::SetRotation(float degrees)
{
    transform().SetRotation(degrees);
}

Vector2 Rigidbody::drawnPosition() const
{
    return body ? Lerp(previous.position, current.position, World::Get().stepFraction()) : position();
}

float Rigidbody::drawnRotation() const
{
    // Rotations are kept within one turn, so a step from 359 to 1 has to be drawn as 2 degrees
    // forward, not 358 back.
    return body ? LerpAngle(previous.rotation, current.rotation, World::Get().stepFraction()) : rotation();
}

Vector2 Rigidbody::velocity() const
{
    return body ? FromBox2D(body->GetLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(Vector2 value)
{
    // An unchanged velocity returns before WakeUp, so code that sets the same value each frame
    // lets the body sleep.
    if (_bodyType == BodyType::Static || value.IsExactly(velocity()) || !IsUsable(value, *this))
        return;
    _velocity = value;
    if (body)
        body->SetLinearVelocity(ToBox2D(value));
    WakeUp();
}

float Rigidbody::angularVelocity() const
{
    return body ? body->GetAngularVelocity() * radiansToDegrees : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(float value)
{
    if (_bodyType == BodyType::Static || value == angularVelocity() || !IsUsable({value, 0}, *this))
        return;
    _angularVelocity = value;
    if (body)
        body->SetAngularVelocity(value * degreesToRadians);
    WakeUp();
}

void Rigidbody::AddForce(Vector2 force)
{
    // Applying a force wakes the body, so a force of zero is dropped.
    if (body && _simulated && force != Vector2::zero && IsUsable(force, *this))
        body->ApplyForceToCenter(ToBox2D(force), true);
}

void Rigidbody::AddImpulse(Vector2 impulse)
{
    if (body && _simulated && impulse != Vector2::zero && IsUsable(impulse, *this))
        body->ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
}

void Rigidbody::AddAngularImpulse(float impulse)
{
    if (body && _simulated && IsUsable({impulse, 0}, *this))
        body->ApplyAngularImpulse(impulse, true);
}

bool Rigidbody::IsAwake() const
{
    return body && _simulated && body->IsAwake();
}

void Rigidbody::WakeUp()
{
    if (body)
        body->SetAwake(true);
}

void Rigidbody::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("bodyType", _bodyType);
    fields("simulated", _simulated);
    fields("mass", _mass);
    fields("gravityScale", _gravityScale);
    fields("linearDrag", _linearDrag);
    fields("angularDrag", _angularDrag);
    fields("freezeRotation", _freezeRotation);
    fields("continuous", _continuous);
}

void Rigidbody::OnConstructed()
{
    WatchTransform();
}

void Rigidbody::OnEnable()
{
    RefreshPresence();
    // Colliders that stood alone until now must leave the world with a body that is not simulated.
    if (!body)
        RefreshColliders();
}

void Rigidbody::OnDisable()
{
    RefreshPresence();
}

void Rigidbody::OnDestroy()
{
    destroyed = true;
    RefreshColliders();
}

void Rigidbody::OnTransformChanged()
{
    if (!body || World::Get().posing)
        return;
    const Pose pose{transform().position(), transform().rotation()};
    // The shorter way round: from 350 to 10 degrees the turn is 20, and a body at 350 goes to 370.
    const float turn = DeltaAngle(current.rotation, pose.rotation);
    if ((pose.position == current.position && turn == 0) || !IsUsable(pose.position, *this))
        return;
    // Welds count whole turns, so the body's angle must not jump by one.
    World::Teleport(*body, pose.position, body->GetAngle() + turn * degreesToRadians);
    // Both poses are set, so that the jump is not drawn as a slide between the old place and the
    // new.
    previous = current = pose;
}

void Rigidbody::RefreshPresence()
{
    const bool present = IsActiveAndEnabled();
    if (present && !body)
        EnterWorld();
    else if (!present && body)
        LeaveWorld();
}

void Rigidbody::EnterWorld()
{
    previous = current = {transform().position(), transform().rotation()};
    // With no finite position there is no body, and the getters go on reading the fields and the
    // transform.
    if (!IsUsable(current.position, *this))
        return;

    b2BodyDef definition;
    definition.type = ToBox2D(_bodyType);
    definition.position = ToBox2D(current.position);
    definition.angle = current.rotation * degreesToRadians;
    definition.linearVelocity = ToBox2D(_velocity);
    definition.angularVelocity = _angularVelocity * degreesToRadians;
    definition.linearDamping = std::max(_linearDrag, 0.f);
    definition.angularDamping = std::max(_angularDrag, 0.f);
    definition.gravityScale = _gravityScale;
    definition.fixedRotation = _freezeRotation;
    definition.bullet = _continuous;
    definition.enabled = _simulated;
    body = World::Get().box2d.CreateBody(&definition);
    _velocityBeforeStep = _velocity;

    RefreshListing();
    ApplyMass();
    RefreshColliders();
    // Joints come last, since Connect tunes them by the inertia that ApplyMass has set. A joint
    // whose other body is still out stays unmade until that one enters.
    for (Joint* joint : joints)
        joint->Connect();
}

void Rigidbody::LeaveWorld()
{
    // Read while the body still exists; EnterWorld starts the next one with these.
    _velocity = velocity();
    _angularVelocity = angularVelocity();
    // DestroyBody would delete the attached joints by itself and leave each Joint with a dangling
    // pointer.
    for (Joint* joint : joints)
        joint->Disconnect();

    // `body` is emptied first, so that the colliders and the listing already find none; the Box2D
    // body goes only when they are done.
    b2Body* const leaving = std::exchange(body, nullptr);
    RefreshColliders();
    RefreshListing();
    World::Get().box2d.DestroyBody(leaving);
}

void Rigidbody::RefreshColliders() const
{
    for (const auto& collider : object().GetAll<Collider>())
        collider->Rebuild();
}

void Rigidbody::RefreshListing()
{
    auto& list = World::Get().dynamicBodies;
    const bool belongs = body && _simulated && _bodyType == BodyType::Dynamic;
    if (belongs && !listIndex)
    {
        listIndex = list.size();
        list.push_back(this);
    }
    else if (!belongs && listIndex)
    {
        // The last entry fills the gap, which takes constant time but does not keep the order:
        // removing A from [A, B, C] leaves [C, B], with C's index now 0. If this body is itself
        // the last, it is written over itself, and the index is cleared afterwards.
        list[*listIndex] = list.back();
        list.back()->listIndex = listIndex;
        list.pop_back();
        listIndex.reset();
    }
}

void Rigidbody::ApplyMass()
{
    if (!body)
        return;

    float area = 0;
    float areaInertia = 0;
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
    {
        b2MassData shape;
        // At a density of 1 a shape's mass is its area, and its inertia is taken about the body's
        // origin.
        fixture->GetShape()->ComputeMass(&shape, 1);
        area += shape.mass;
        areaInertia += shape.I;
    }

    b2MassData data;
    data.mass = std::max(_mass, minMass);
    data.center = b2Vec2_zero;
    // The mass is spread evenly over the area. A 1 by 1 box has an area of 1 and an area inertia
    // of 1/6, so a mass of 3 gives 0.5. The field is set for static bodies too, whose mass data
    // Box2D ignores, because Joint::SpringFor reads it.
    data.I = inertia = data.mass * (area > 0 ? areaInertia / area : bareInertiaPerMass);
    body->SetMassData(&data);
    body->SetAwake(true);
    // Spring stiffness is derived from mass and inertia, so it has to follow them.
    for (Joint* joint : joints)
        joint->Retune();
}

void Rigidbody::BeforeStep()
{
    previous = current;
    _velocityBeforeStep = FromBox2D(body->GetLinearVelocity());
}

void Rigidbody::AfterStep()
{
    // Brought within one turn for the transform, while the body's own angle goes on counting: 725
    // degrees reads as 5.
    current = {FromBox2D(body->GetPosition()), Repeat(body->GetAngle() * radiansToDegrees, 360)};
    // The comparison is exact, so a body at rest leaves its transform alone.
    if (!HasMoved())
        return;
    // `current` must be set before this, because OnTransformChanged compares the transform with it
    // and would otherwise take the step for a move from outside.
    transform().SetPose(current.position, current.rotation);
}

bool Rigidbody::HasMoved() const
{
    return !previous.position.IsExactly(current.position) || previous.rotation != current.rotation;
}

}
