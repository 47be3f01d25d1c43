// The C# side of the save-file interop test: the same record shapes and
// values as nrbf_records.h. Built with `mcs -out:LanternBrawl.exe`.
//   mono LanternBrawl.exe write FILE   writes Expected() with BinaryFormatter
//   mono LanternBrawl.exe check FILE   reads FILE and compares it with Expected()
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable] public enum Tier { Low = 0, Mid = 3, High = 7 }
[Serializable] public enum Small : byte { One = 1, Two = 2 }

[Serializable] public struct BigNumber {
  public double v; public int m;
  public BigNumber(double v, int m) { this.v = v; this.m = m; }
}

[Serializable] public class InteropSave {
  [Serializable] public struct Stats {
    public int level; public float speed; public Tier tier; public BigNumber power;
    public Stats(int level, float speed, Tier tier, BigNumber power) {
      this.level = level; this.speed = speed; this.tier = tier; this.power = power;
    }
  }
  [Serializable] public class Hero {
    public int id; public string name = ""; public Stats stats; public List<int> items = new List<int>(); public Hero buddy;
  }
  public bool flag; public byte b; public int i; public uint u; public long l; public float f; public double d;
  public string s = ""; public string empty = "";
  public DateTime when;
  public Tier tier; public BigNumber gold; public Stats stats;
  public List<Hero> heroes = new List<Hero>();
  public List<Hero> noHeroes = new List<Hero>();
  public List<Stats> statList = new List<Stats>();
  public List<string> names = new List<string>();
  public List<int> ints = new List<int>();
  public List<Tier> tiers = new List<Tier>();
  public Dictionary<Tier, int> byTier = new Dictionary<Tier, int>();
  public Dictionary<Tier, BigNumber> goldByTier = new Dictionary<Tier, BigNumber>();
  public Dictionary<string, int> counts = new Dictionary<string, int>();
  public Dictionary<int, string> never = new Dictionary<int, string>();
  public Dictionary<Small, int> bySmall = new Dictionary<Small, int>();
  public Dictionary<int, int> many = new Dictionary<int, int>();
  public int[] arr = new int[0]; public string[] strs = new string[0]; public double[] ds = new double[0];
  public Hero[] heroArr = new Hero[0]; public Stats[] statArr = new Stats[0];
  public Hero nobody; public Hero chief = new Hero();
}

public static class Program {
  static InteropSave.Hero MakeHero(int k) {
    var h = new InteropSave.Hero();
    h.id = k; h.name = "hero " + k;
    h.stats = new InteropSave.Stats(k * 10, 0.5f * k, k % 2 == 1 ? Tier.High : Tier.Mid, new BigNumber(1.0e6 * k, k));
    h.items.Add(k); h.items.Add(k * 2);
    return h;
  }

  static InteropSave Expected() {
    var s = new InteropSave();
    s.flag = true; s.b = 200; s.i = -123456; s.u = 4000000000u; s.l = -9000000000000; s.f = 1.25f; s.d = -2.5e300;
    s.s = "héllo → wörld";
    s.when = new DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind.Local);
    s.tier = Tier.High; s.gold = new BigNumber(1.5e12, 3);
    s.stats = new InteropSave.Stats(12, 0.75f, Tier.Mid, new BigNumber(2.5, 1));
    for (int k = 0; k < 5; k++) s.heroes.Add(MakeHero(k));
    s.heroes[0].buddy = MakeHero(99);
    s.statList.Add(new InteropSave.Stats(1, 1.5f, Tier.High, new BigNumber(3, 4)));
    s.statList.Add(new InteropSave.Stats(2, 2.5f, Tier.Low, new BigNumber(5, 6)));
    s.names.Add("a"); s.names.Add(""); s.names.Add("c");
    s.tiers.Add(Tier.Low); s.tiers.Add(Tier.High);
    s.byTier.Add(Tier.High, 1); s.byTier.Add(Tier.Mid, 5); s.byTier.Remove(Tier.Mid); s.byTier.Add(Tier.Low, 2);
    s.byTier[Tier.High] = 10;
    s.goldByTier.Add(Tier.Low, new BigNumber(1, 0)); s.goldByTier.Add(Tier.High, new BigNumber(2.5, 2));
    s.counts.Add("x", 1); s.counts.Remove("x");
    s.bySmall.Add(Small.Two, 2);
    for (int k = 0; k < 10; k++) s.many[k] = k * k;
    s.arr = new int[] { 3, 1, 4, 1, 5 };
    s.strs = new string[] { "x", "y" };
    s.ds = new double[] { 0.5, 1e-300 };
    s.heroArr = new InteropSave.Hero[] { MakeHero(7), null, null, MakeHero(8) };
    s.statArr = new InteropSave.Stats[] { new InteropSave.Stats(3, 3.5f, Tier.Mid, new BigNumber(7, 8)) };
    s.chief = MakeHero(42);
    return s;
  }

  static readonly List<string> errors = new List<string>();
  const BindingFlags Fields = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic;

  static object Private(object o, string name) {
    var f = o.GetType().GetField(name, Fields);
    return f == null ? null : f.GetValue(o);
  }

  static void Compare(string path, object want, object got) {
    if (want == null || got == null) {
      if (want != got) errors.Add(path + ": expected " + (want ?? "null") + ", read " + (got ?? "null"));
      return;
    }
    Type t = want.GetType();
    if (t != got.GetType()) { errors.Add(path + ": expected a " + t + ", read a " + got.GetType()); return; }
    if (t.IsPrimitive || t.IsEnum || t == typeof(string)) {
      if (!want.Equals(got)) errors.Add(path + ": expected " + want + ", read " + got);
      return;
    }
    if (t == typeof(DateTime)) {
      var a = (DateTime)want; var b = (DateTime)got;
      if (a.Ticks != b.Ticks || a.Kind != b.Kind) errors.Add(path + ": expected " + a.Ticks + "/" + a.Kind + ", read " + b.Ticks + "/" + b.Kind);
      return;
    }
    if (want is IDictionary) {
      var a = (IDictionary)want; var b = (IDictionary)got;
      Compare(path + ".Count", a.Count, b.Count);
      Compare(path + ".version", Private(want, "_version"), Private(got, "_version"));
      var wb = (int[])Private(want, "_buckets"); var gb = (int[])Private(got, "_buckets");
      Compare(path + ".buckets", wb == null ? 0 : wb.Length, gb == null ? 0 : gb.Length);
      var ea = a.GetEnumerator(); var eb = b.GetEnumerator();
      for (int n = 0; ea.MoveNext() && eb.MoveNext(); n++) {
        Compare(path + "[" + n + "].key", ea.Key, eb.Key);
        Compare(path + "[" + n + "].value", ea.Value, eb.Value);
      }
      return;
    }
    if (want is IList) {
      var a = (IList)want; var b = (IList)got;
      Compare(path + ".Count", a.Count, b.Count);
      var cap = t.GetProperty("Capacity");
      if (cap != null) Compare(path + ".Capacity", cap.GetValue(want, null), cap.GetValue(got, null));
      for (int n = 0; n < Math.Min(a.Count, b.Count); n++) Compare(path + "[" + n + "]", a[n], b[n]);
      return;
    }
    foreach (var f in t.GetFields(Fields)) Compare(path + "." + f.Name, f.GetValue(want), f.GetValue(got));
  }

  public static int Main(string[] args) {
    if (args.Length != 2) { Console.Error.WriteLine("usage: write|check FILE"); return 2; }
    var formatter = new BinaryFormatter();
    if (args[0] == "write") {
      using (var fs = File.Create(args[1])) formatter.Serialize(fs, Expected());
      return 0;
    }
    object read;
    try {
      using (var fs = File.OpenRead(args[1])) read = formatter.Deserialize(fs);
    } catch (Exception e) {
      Console.WriteLine("cannot deserialize: " + e);
      return 1;
    }
    Compare("save", Expected(), read);
    foreach (var e in errors) Console.WriteLine(e);
    Console.WriteLine(errors.Count == 0 ? "all values match" : errors.Count + " mismatches");
    return errors.Count == 0 ? 0 : 1;
  }
}
