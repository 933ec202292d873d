//! The runtime against Debian's `asn1` crate (the peer) and openssl (a C reference), side by side
//! in one run: the Mozilla roots decoded and encoded, a SET OF of 10,000 INTEGERs sorted and
//! encoded, the certificates' OCTET STRINGs decoded, and a CRL of 10,000 entries decoded and
//! encoded, and 10 MB each of SEQUENCE OF OBJECT IDENTIFIER, INTEGER, BOOLEAN and PrintableString
//! decoded, with the heap each takes at its peak. Each figure is the median time of interleaved rounds and, under valgrind, the
//! instructions of one pass, which a busy machine does not move; the ratios are project / peer.
//!
//! Usage: quarn_runtime_bench [--rounds N] [--no-instructions]

mod heap;
mod openssl;
mod peer;
#[path = "../../../examples/certificate/pem.rs"]
mod pem;
#[path = "../../../examples/pkix/mod.rs"]
mod pkix;
mod project;

use std::hint::black_box;
use std::path::{Path, PathBuf};
use std::process::Command;
use std::time::Instant;

use crate::openssl::Openssl;
use crate::peer::Peer;
use crate::project::Project;

const CORPUS: &str = "/usr/share/ca-certificates/mozilla";
const SET_ELEMENTS: usize = 10_000;
const SEQUENCE_OF_BYTES: usize = 10 << 20;

#[global_allocator]
static ALLOCATOR: heap::CountingAllocator = heap::CountingAllocator;

#[derive(Clone, Copy, PartialEq, Eq, Debug)]
pub enum Workload {
    CertificateDecode,
    CertificateEncode,
    SetOfSortEncode,
    OctetStringDecode,
    CrlDecode,
    CrlEncode,
    OidSequenceDecode,
    IntegerSequenceDecode,
    BooleanSequenceDecode,
    StringSequenceDecode,
}

const WORKLOADS: [Workload; 10] = [
    Workload::CertificateDecode,
    Workload::CertificateEncode,
    Workload::SetOfSortEncode,
    Workload::OctetStringDecode,
    Workload::CrlDecode,
    Workload::CrlEncode,
    Workload::OidSequenceDecode,
    Workload::IntegerSequenceDecode,
    Workload::BooleanSequenceDecode,
    Workload::StringSequenceDecode,
];

impl Workload {
    fn name(self) -> &'static str {
        match self {
            Workload::CertificateDecode => "decode a certificate",
            Workload::CertificateEncode => "encode a certificate",
            Workload::SetOfSortEncode => "SET OF of 10,000, sort + encode, per element",
            Workload::OctetStringDecode => "OCTET STRING decode, per value",
            Workload::CrlDecode => "decode a CRL of 10,000 entries",
            Workload::CrlEncode => "encode a CRL of 10,000 entries",
            Workload::OidSequenceDecode => {
                "SEQUENCE OF OBJECT IDENTIFIER of 10 MB decode, per byte"
            }
            Workload::IntegerSequenceDecode => "SEQUENCE OF INTEGER of 10 MB decode, per byte",
            Workload::BooleanSequenceDecode => "SEQUENCE OF BOOLEAN of 10 MB decode, per byte",
            Workload::StringSequenceDecode => {
                "SEQUENCE OF PrintableString of 10 MB decode, per byte"
            }
        }
    }

    /// How many of what the figure is per make up one pass.
    fn units(self, input: &Input) -> usize {
        match self {
            Workload::CertificateDecode | Workload::CertificateEncode => input.certificates.len(),
            Workload::SetOfSortEncode => SET_ELEMENTS,
            Workload::OctetStringDecode => input.octet_strings.len(),
            Workload::CrlDecode | Workload::CrlEncode => 1,
            Workload::OidSequenceDecode
            | Workload::IntegerSequenceDecode
            | Workload::BooleanSequenceDecode
            | Workload::StringSequenceDecode => input.sequence_of(self).map_or(0, <[u8]>::len),
        }
    }

    fn key(self) -> String {
        format!("{self:?}")
    }

    fn from_key(key: &str) -> Option<Workload> {
        WORKLOADS.into_iter().find(|w| w.key() == key)
    }
}

/// One implementation's pass over a workload: a figure of what it read or wrote, so that nothing
/// is optimised away; `None` when it has no such operation.
pub trait Side {
    fn run(&self, workload: Workload) -> Option<usize>;
}

const SIDES: [&str; 3] = ["project", "peer", "openssl"];

/// The same input for every side.
pub struct Input {
    /// The corpus' certificates that every side decodes.
    pub certificates: Vec<Vec<u8>>,
    /// The extensions' OCTET STRINGs of those certificates, each a whole DER value.
    pub octet_strings: Vec<Vec<u8>>,
    /// Distinct INTEGERs in no order.
    pub set_elements: Vec<u64>,
    pub crl: Vec<u8>,
    /// One DER SEQUENCE OF each of these small values, of about `SEQUENCE_OF_BYTES`.
    pub oid_sequence: Vec<u8>,
    pub integer_sequence: Vec<u8>,
    pub boolean_sequence: Vec<u8>,
    pub string_sequence: Vec<u8>,
}

impl Input {
    fn load() -> Input {
        let mut files: Vec<PathBuf> = std::fs::read_dir(CORPUS)
            .unwrap_or_else(|e| panic!("read {CORPUS}: {e} (install ca-certificates)"))
            .map(|entry| entry.unwrap().path())
            .collect();
        files.sort();
        let certificates: Vec<Vec<u8>> = files
            .iter()
            .filter_map(|path| pem::der_of(&std::fs::read(path).unwrap()).ok())
            .filter(|der| {
                Project::decodes_certificate(der)
                    && Peer::decodes_certificate(der)
                    && Openssl::decodes_certificate(der)
            })
            .collect();
        let octet_strings = certificates
            .iter()
            .flat_map(|der| Project::extension_values(der))
            .collect();
        // A multiplicative walk over 2^64 that visits distinct values in a scattered order.
        let set_elements = (1..=SET_ELEMENTS as u64)
            .map(|i| i.wrapping_mul(0x9e37_79b9_7f4a_7c15) >> 16)
            .collect();
        Input {
            certificates,
            octet_strings,
            set_elements,
            crl: crl(),
            oid_sequence: Project::oid_sequence(SEQUENCE_OF_BYTES),
            integer_sequence: Project::integer_sequence(SEQUENCE_OF_BYTES),
            boolean_sequence: Project::boolean_sequence(SEQUENCE_OF_BYTES),
            string_sequence: Project::string_sequence(SEQUENCE_OF_BYTES),
        }
    }

    /// The SEQUENCE OF that a workload decodes, if it decodes one.
    pub fn sequence_of(&self, workload: Workload) -> Option<&[u8]> {
        match workload {
            Workload::OidSequenceDecode => Some(&self.oid_sequence),
            Workload::IntegerSequenceDecode => Some(&self.integer_sequence),
            Workload::BooleanSequenceDecode => Some(&self.boolean_sequence),
            Workload::StringSequenceDecode => Some(&self.string_sequence),
            _ => None,
        }
    }
}

/// The CRL that `make_crl.sh` has openssl write, made once into the target directory.
fn crl() -> Vec<u8> {
    let dir = Path::new(env!("CARGO_MANIFEST_DIR"))
        .join("target")
        .join("crl");
    let file = dir.join("crl.der");
    if !file.exists() {
        let script = Path::new(env!("CARGO_MANIFEST_DIR")).join("make_crl.sh");
        let status = Command::new(script)
            .arg(&dir)
            .status()
            .expect("run make_crl.sh");
        assert!(status.success(), "make_crl.sh failed");
    }
    std::fs::read(file).expect("read the CRL")
}

fn side<'a>(name: &str, input: &'a Input) -> Box<dyn Side + 'a> {
    match name {
        "project" => Box::new(Project::new(input)),
        "peer" => Box::new(Peer::new(input)),
        "openssl" => Box::new(Openssl::new(input)),
        _ => panic!("unknown side {name}"),
    }
}

/// The pass that valgrind counts, alone between the toggles that its name matches.
#[inline(never)]
fn measured_pass(side: &dyn Side, workload: Workload) -> Option<usize> {
    black_box(side.run(black_box(workload)))
}

/// Nanoseconds per unit: the median of `rounds` passes per side, the sides taking turns.
fn timings(
    input: &Input,
    sides: &[Box<dyn Side + '_>],
    workload: Workload,
    rounds: usize,
) -> Vec<Option<f64>> {
    let mut samples = vec![Vec::new(); sides.len()];
    for _ in 0..rounds {
        for (side, samples) in sides.iter().zip(&mut samples) {
            let start = Instant::now();
            if black_box(side.run(workload)).is_some() {
                samples.push(start.elapsed().as_secs_f64() * 1e9 / workload.units(input) as f64);
            }
        }
    }
    samples.into_iter().map(median).collect()
}

fn median(mut samples: Vec<f64>) -> Option<f64> {
    samples.sort_by(f64::total_cmp);
    samples.get(samples.len() / 2).copied()
}

/// Instructions per unit of one pass, counted by valgrind in a run of this program that makes
/// only that pass (after one uncounted pass, so that first-use costs stay out).
fn instructions(input: &Input, side: &str, workload: Workload) -> Option<f64> {
    // The profile goes beside this program, in its target directory: only the count is read.
    let exe = std::env::current_exe().unwrap();
    let output = Command::new("valgrind")
        .args(["--tool=callgrind", "--toggle-collect=*measured_pass*"])
        .arg(format!(
            "--callgrind-out-file={}",
            exe.with_extension("callgrind.out").display()
        ))
        .arg(&exe)
        .args(["--pass", side, &workload.key()])
        .output()
        .expect("run valgrind");
    let stderr = String::from_utf8_lossy(&output.stderr);
    assert!(output.status.success(), "valgrind failed:\n{stderr}");
    if String::from_utf8_lossy(&output.stdout).trim() == "none" {
        return None;
    }
    let collected = stderr
        .lines()
        .find_map(|line| line.split("Collected :").nth(1))
        .and_then(|count| count.trim().parse::<f64>().ok())
        .expect("valgrind's count");
    Some(collected / workload.units(input) as f64)
}

fn pass(input: &Input, side_name: &str, workload: Workload) {
    let side = side(side_name, input);
    side.run(workload);
    let result = measured_pass(side.as_ref(), workload);
    println!("{}", if result.is_some() { "done" } else { "none" });
}

fn cell(value: Option<f64>) -> String {
    match value {
        Some(v) if v >= 10_000.0 => format!("{:.1}k", v / 1000.0),
        Some(v) => format!("{v:.0}"),
        None => "—".to_owned(),
    }
}

fn ratio(project: Option<f64>, peer: Option<f64>) -> String {
    match (project, peer) {
        (Some(project), Some(peer)) if peer > 0.0 => format!("{:.2}", project / peer),
        _ => "—".to_owned(),
    }
}

fn table(title: &str, unit: &str, rows: &[(Workload, Vec<Option<f64>>)]) {
    println!("\n{title}\n");
    println!("| figure ({unit}) | peer | project | ratio | openssl |");
    println!("|---|---|---|---|---|");
    for (workload, figures) in rows {
        let (project, peer, openssl) = (figures[0], figures[1], figures[2]);
        println!(
            "| {} | {} | {} | {} | {} |",
            workload.name(),
            cell(peer),
            cell(project),
            ratio(project, peer),
            cell(openssl)
        );
    }
}

/// The heap that decoding each SEQUENCE OF holds at its peak, beside the input.
fn memory(input: &Input, sides: &[Box<dyn Side + '_>]) {
    println!("\nPeak heap of one pass / input size\n");
    println!("| figure | peer | project | openssl |");
    println!("|---|---|---|---|");
    for workload in WORKLOADS {
        let Some(sequence) = input.sequence_of(workload) else {
            continue;
        };
        let ratios: Vec<String> = sides
            .iter()
            .map(|side| {
                let (result, peak) = heap::peak_of(|| side.run(workload));
                result.map_or("—".to_owned(), |_| {
                    format!("{:.2}x", peak as f64 / sequence.len() as f64)
                })
            })
            .collect();
        println!(
            "| {} | {} | {} | {} |",
            workload.name(),
            ratios[1],
            ratios[0],
            ratios[2]
        );
    }
}

fn main() {
    let args: Vec<String> = std::env::args().skip(1).collect();
    let input = Input::load();
    if let [flag, side, workload] = &args[..] {
        if flag == "--pass" {
            let workload = Workload::from_key(workload).expect("a workload");
            return pass(&input, side, workload);
        }
    }
    let mut rounds = 15;
    let mut count_instructions = true;
    let mut args = args.iter();
    while let Some(arg) = args.next() {
        match arg.as_str() {
            "--rounds" => {
                rounds = args
                    .next()
                    .and_then(|n| n.parse().ok())
                    .expect("--rounds N")
            }
            "--no-instructions" => count_instructions = false,
            _ => {
                eprintln!("usage: quarn_runtime_bench [--rounds N] [--no-instructions]");
                std::process::exit(2);
            }
        }
    }
    println!(
        "{} certificates of {CORPUS} that every side decodes, {} OCTET STRINGs, a CRL of {} bytes",
        input.certificates.len(),
        input.octet_strings.len(),
        input.crl.len()
    );
    let sides: Vec<Box<dyn Side>> = SIDES.iter().map(|name| side(name, &input)).collect();
    let times: Vec<_> = WORKLOADS
        .iter()
        .map(|&w| (w, timings(&input, &sides, w, rounds)))
        .collect();
    table(&format!("Time, median of {rounds} rounds"), "ns", &times);
    memory(&input, &sides);
    if count_instructions {
        let counts: Vec<_> = WORKLOADS
            .iter()
            .map(|&w| {
                (
                    w,
                    SIDES
                        .iter()
                        .map(|side| instructions(&input, side, w))
                        .collect(),
                )
            })
            .collect();
        table("Instructions (valgrind), one pass", "instructions", &counts);
    }
}
