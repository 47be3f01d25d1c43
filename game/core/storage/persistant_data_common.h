#pragma once
// The shared base of the level, hero and artifact records. It has no fields,
// so it adds nothing to what the files hold.

template <class T, class D>
class PersistantDataCommon {
 public:
  PersistantDataCommon() = default;
  PersistantDataCommon(const PersistantDataCommon&) = default;
  PersistantDataCommon(PersistantDataCommon&&) noexcept = default;
  PersistantDataCommon& operator=(const PersistantDataCommon&) = default;
  PersistantDataCommon& operator=(PersistantDataCommon&&) noexcept = default;
  virtual ~PersistantDataCommon() = default;

  virtual void SetupData(T& data) = 0;
  virtual D GetData() = 0;
};
