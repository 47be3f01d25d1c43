// The C# side of the achievement record's interop test: the record as the
// game declares it, read and written by the standard binary formatter.
// Built with `mcs -out:LanternBrawl.exe`.
//   mono LanternBrawl.exe write FILE   writes the sample record
//   mono LanternBrawl.exe read FILE    prints the entries of a record in order
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable] public enum ArchimentType {
  NONE, HERO_UP_LEVEL, HERO_EVOLVE, HERO_ITEM, PASS_LEVEL, DEFEAT_ENEMIES, WEAPON_LEVEL_UP, WEAPON_SKILLS,
  WEAPON_TAP_TAP, ARTIFACT_UNLOCK, ARTIFACT_LEVEL_UP, ARTIFACT_COLLECTION, MERCHANT_ITEM
}
[Serializable] public enum ArchimentLevel { first, second, max, all }

[Serializable] public struct ArchimentTypeAndLevel {
  public ArchimentType archimentType; public ArchimentLevel archimentLevel;
  public ArchimentTypeAndLevel(ArchimentType t, ArchimentLevel l) { archimentType = t; archimentLevel = l; }
}

[Serializable] public struct ArchimentUserData {
  public ArchimentType archimentType; public ArchimentLevel archimentLevel; public int progress; public int status;
  public ArchimentUserData(ArchimentType t, ArchimentLevel l, int p, int s) { archimentType = t; archimentLevel = l; progress = p; status = s; }
}

[Serializable] public class ArchimentUserDataRuntime {
  public Dictionary<ArchimentTypeAndLevel, ArchimentUserData> dictArchimentUserDataRuntime =
      new Dictionary<ArchimentTypeAndLevel, ArchimentUserData>();
}

public static class Program {
  public static int Main(string[] args) {
    if (args.Length != 2) { Console.Error.WriteLine("usage: write|read FILE"); return 2; }
    var formatter = new BinaryFormatter();
    if (args[0] == "write") {
      var r = new ArchimentUserDataRuntime();
      r.dictArchimentUserDataRuntime[new ArchimentTypeAndLevel(ArchimentType.WEAPON_TAP_TAP, ArchimentLevel.second)] =
          new ArchimentUserData(ArchimentType.WEAPON_TAP_TAP, ArchimentLevel.second, 1250, 0);
      r.dictArchimentUserDataRuntime[new ArchimentTypeAndLevel(ArchimentType.HERO_EVOLVE, ArchimentLevel.max)] =
          new ArchimentUserData(ArchimentType.HERO_EVOLVE, ArchimentLevel.max, 1, -1);
      using (var fs = File.Create(args[1])) formatter.Serialize(fs, r);
      return 0;
    }
    ArchimentUserDataRuntime read;
    using (var fs = File.OpenRead(args[1])) read = (ArchimentUserDataRuntime)formatter.Deserialize(fs);
    foreach (var kv in read.dictArchimentUserDataRuntime) {
      var found = read.dictArchimentUserDataRuntime[new ArchimentTypeAndLevel(kv.Key.archimentType, kv.Key.archimentLevel)];
      Console.WriteLine(kv.Key.archimentType + " " + kv.Key.archimentLevel + " " + found.progress + " " + found.status);
    }
    return 0;
  }
}
