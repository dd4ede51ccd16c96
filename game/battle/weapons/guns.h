#pragma once

#include "game/battle/weapons/fps_shooter_weapon.h"

namespace engine {
class RigidBody;
}

class ExplodeMono;

namespace corvane {

/// A weapon that throws out spent cases.
class CaseEjectingWeapon : public FPSShooterWeapon {
 protected:
  void OnDestroy() override { s_bulletShellCoro.Stop(); }
  void AddAudioEvent(engine::Clip& clip) override;
  /// Throws the weapon's one case again.
  virtual void EjectTheCartridgeCase();
  /// Returns the pending call that will freeze the case where it landed.
  engine::RoutineHandle Throw(engine::SceneObject& spentCase);

  /// The chamber.
  ObjectRef m_bulletPoint;

 private:
  ENGINE_COMPONENT(CaseEjectingWeapon, shell, m_bulletPoint, m_ejectForce, s_bulletShellDelayTime);

  std::vector<ShellEventData> shell;
  engine::Vec3 m_ejectForce{2, 1, 0};
  float s_bulletShellDelayTime = 3;
  ObjectRef p_bulletShellRig;
  engine::RoutineHandle s_bulletShellCoro;
};

/// A gun that is filled by hand, a round at a time.
class Gun_98K : public CaseEjectingWeapon {
 protected:
  void OnFillShowBullet(bool hasBullet) override;
  void OnShowBullet() override { SetBulletActive(true); }
  void OnFillOneUnit() override;

 private:
  ENGINE_COMPONENT(Gun_98K);

  void SetBulletActive(bool active);

  ObjectRef s_bulletInGun;
  ObjectRef s_bulletInHandle;
};

/// A gun with a box magazine, whose rounds show while it is changed.
template <class Base>
class MagazineWeapon : public Base {
 protected:
  void OnShowBullet() override { SetBulletActive(true); }
  void OnFillOneUnit() override {
    Base::OnFillOneUnit();
    SetBulletActive(false);
  }

  std::vector<engine::Ref<engine::SceneObject>> m_magazineBulletPointArray;

 private:
  void SetBulletActive(bool active) {
    s_bulletInMagazineArray.resize(m_magazineBulletPointArray.size());
    for (size_t i = 0; i < s_bulletInMagazineArray.size(); ++i) {
      this->ShowRound(s_bulletInMagazineArray[i], m_magazineBulletPointArray[i], false, active);
    }
  }

  std::vector<engine::Ref<engine::SceneObject>> s_bulletInMagazineArray;
};

/// A repeater with a box magazine.
class Gun_AWM : public MagazineWeapon<CaseEjectingWeapon> {
  ENGINE_COMPONENT(Gun_AWM, m_magazineBulletPointArray);
};

/// A self-loader with a box magazine.
class Gun_SVD : public MagazineWeapon<FPSShooterWeapon> {
  ENGINE_COMPONENT(Gun_SVD, m_magazineBulletPointArray);
};

/// A weapon lent by a level item. It counts no rounds, never idles, and ignores the player's upgrades.
template <class Base>
class LentWeapon : public Base {
 protected:
  void OnCreate() override { this->m_idleState = 1; }
  void OnFrame() override {}
  void OnAimEnter() override { this->animatorState = AnimatorState::Aim; }
  void OnFillOneUnit() override {}
  void SetAnimationSpeed() override { this->p_fireMagnification = this->p_fillMagnification = 1; }
};

/// The pistol.
class Gun_ShouQiang : public LentWeapon<CaseEjectingWeapon> {
 public:
  void FireEnd() override { SetAniState(State::Reload); }

 protected:
  void EjectTheCartridgeCase() override;

 private:
  ENGINE_COMPONENT(Gun_ShouQiang);
};

/// The grenade.
class Gun_ShouLei : public LentWeapon<FPSShooterWeapon> {
 public:
  void FireEnd() override {}

 protected:
  void OnFireStay() override;
  void AddAudioEvent(engine::Clip& clip) override;

 private:
  ENGINE_COMPONENT(Gun_ShouLei, m_explodeMono, m_fireEnd);

  void Fire_End();

  engine::Ref<ExplodeMono> m_explodeMono;
  /// When the throw, and with it the turn, is over.
  ShellEventData m_fireEnd;
};

}  // namespace corvane

/// A development aid: the keys 1 and 2 choose the weapon's resting pose.
class GunIdleStateSet : public engine::Component {
 protected:
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(GunIdleStateSet);
};
