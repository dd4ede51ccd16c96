#pragma once

#include <string>

/// The bow's arrow: its template, its skin and the names of its nodes.
struct ArrowCfg {
  int ID = 0;
  std::string ResourceName;
  std::string SkinName;
  std::string HeadNodeName;
  std::string HeadTailName;
  std::string CenterNodeName;
};

/// The wind of one round.
struct RoundFactorGCfg {
  int ID = 0;
  int GroupID = 0;
  int Round = 0;
  int WindRate = 0;
  int MinWindPower = 0;
  int MaxWindPower = 0;
  std::string TargetGroupID;
};
