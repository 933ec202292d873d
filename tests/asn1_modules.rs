//! The types that quarn-asn1 writes from real modules (`tests/asn1/modules/`: RFC 5280's two,
//! RFC 4511's, RFC 4120's and PKCS #8) and from a module of the constructs they do not show
//! (`tests/asn1/fixtures/`): the committed output is what the tool writes today, it builds without
//! warnings, and it decodes and re-encodes the openssl corpus, the pyasn1 LDAP and Kerberos
//! samples and the constructs' samples byte for byte, as the hand-written types do. The README's
//! example is what the tool writes.
mod common;
// A library's public items; in a test binary only what the tests use is reached. No warning, of
// rustc or of clippy's pedantic lints (`cargo clippy --test asn1_modules`), points into the output.
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/pkix/mod.rs"]
mod generated;
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/constructs/mod.rs"]
mod generated_constructs;
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/kerberos/mod.rs"]
mod generated_kerberos;
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/ldap/mod.rs"]
mod generated_ldap;
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/pkcs8/mod.rs"]
mod generated_pkcs8;
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/snmp/mod.rs"]
mod generated_snmp;
#[path = "../examples/protocols/kerberos.rs"]
mod kerberos;
#[path = "../examples/protocols/ldap.rs"]
mod ldap;
// The hand-written types are linted where they are public, in `tests/hygiene`.
#[allow(clippy::enum_variant_names)]
#[path = "../examples/pkix/mod.rs"]
mod pkix;
#[path = "../examples/protocols/snmp.rs"]
mod snmp;

use std::path::{Path, PathBuf};
use std::process::Command;

use quarn::asn1::{Any, ObjectIdentifier};
use quarn::{Decode, Encode, Tag, TagNumber};

use common::{data_file, files, round_trip};
use generated::pkix1_explicit88::{Certificate, CertificateList, Version};
use generated::pkix1_implicit88::{
    self as implicit, AuthorityInfoAccessSyntax, AuthorityKeyIdentifier, BasicConstraints,
    CertificatePolicies, CrlDistributionPoints, ExtKeyUsageSyntax, IssuerAltName, KeyUsage,
    NameConstraints, PrivateKeyUsagePeriod, SubjectAltName, SubjectKeyIdentifier,
};

/// One run of the tool whose output is committed: the modules, the types it is limited to, and the
/// directory of the output.
struct Run {
    modules: &'static [&'static str],
    roots: &'static [&'static str],
    output: &'static str,
    files: &'static [&'static str],
}

const RUNS: &[Run] = &[
    // Both modules whole: `ORAddress`'s SET types bring in `GeneralName` and all that uses it.
    Run {
        modules: &["PKIX1Explicit88.asn1", "PKIX1Implicit88.asn1"],
        roots: &[],
        output: "tests/asn1/pkix",
        files: &["mod.rs", "pkix1_explicit88.rs", "pkix1_implicit88.rs"],
    },
    Run {
        modules: &["PKCS-8.asn1"],
        roots: &[
            "PrivateKeyInfo",
            "OneAsymmetricKey",
            "EncryptedPrivateKeyInfo",
        ],
        output: "tests/asn1/pkcs8",
        files: &["mod.rs", "pkcs_8.rs"],
    },
    Run {
        modules: &["KerberosV5Spec2.asn1"],
        roots: &[],
        output: "tests/asn1/kerberos",
        files: &["mod.rs", "kerberos_v5_spec2.rs"],
    },
    Run {
        modules: &["ELDAPv3.asn1"],
        roots: &[],
        output: "tests/asn1/ldap",
        files: &["mod.rs", "eldapv3.rs"],
    },
    // CMS with the certificate modules it imports, and OCSP, time stamps, PKCS #12 and the signing
    // certificate attributes of signed time stamps, which build on them, limited to the messages,
    // contents, bags and attributes that they define: the attribute certificate module has types
    // beyond what CMS reaches.
    Run {
        modules: &[
            "CryptographicMessageSyntax2004.asn1",
            "AttributeCertificateVersion1.asn1",
            "PKIXAttributeCertificate.asn1",
            "PKIX1Explicit88.asn1",
            "PKIX1Implicit88.asn1",
            "OCSP-2013-88.asn1",
            "PKIXTSP.asn1",
            "PKIXCMP.asn1",
            "PKCS-12.asn1",
            "PKCS-9.asn1",
            "PKCS-8.asn1",
            "PKCS-1.asn1",
            "ExtendedSecurityServices-2006.asn1",
        ],
        roots: &[
            "ContentInfo",
            "SignedData",
            "EnvelopedData",
            "DigestedData",
            "EncryptedData",
            "AuthenticatedData",
            "MessageDigest",
            "SigningTime",
            "Countersignature",
            "ExtendedCertificateOrCertificate",
            "OCSPRequest",
            "OCSPResponse",
            "BasicOCSPResponse",
            "ArchiveCutoff",
            "AcceptableResponses",
            "ServiceLocator",
            "CrlID",
            "PreferredSignatureAlgorithms",
            "TimeStampReq",
            "TimeStampResp",
            "TSTInfo",
            "PFX",
            "AuthenticatedSafe",
            "SafeContents",
            "KeyBag",
            "PKCS8ShroudedKeyBag",
            "CertBag",
            "CRLBag",
            "SecretBag",
            "SigningCertificate",
            "SigningCertificateV2",
        ],
        output: "tests/asn1/cms",
        files: &[
            "mod.rs",
            "cryptographic_message_syntax2004.rs",
            "attribute_certificate_version1.rs",
            "pkix_attribute_certificate.rs",
            "pkix1_explicit88.rs",
            "pkix1_implicit88.rs",
            "ocsp_2013_88.rs",
            "pkixtsp.rs",
            "pkixcmp.rs",
            "pkcs_12.rs",
            "pkcs_9.rs",
            "pkcs_8.rs",
            "pkcs_1.rs",
            "extended_security_services_2006.rs",
        ],
    },
    // SNMP of every version: the v1 message and PDUs over their SMI, SNMPv2's PDUs over theirs,
    // and SNMPv3's message with the user-based model's parameters.
    Run {
        modules: &[
            "RFC1155-SMI.asn1",
            "RFC1157-SNMP.asn1",
            "SNMPv2-SMI.asn1",
            "SNMPv2-PDU.asn1",
            "SNMPv3MessageSyntax.asn1",
            "USMSecurityParametersSyntax.asn1",
        ],
        roots: &[],
        output: "tests/asn1/snmp",
        files: &[
            "mod.rs",
            "rfc1155_smi.rs",
            "rfc1157_snmp.rs",
            "snmpv2_smi.rs",
            "snmpv2_pdu.rs",
            "snmpv3_message_syntax.rs",
            "usm_security_parameters_syntax.rs",
        ],
    },
    // The constructs that the RFC modules above do not show.
    Run {
        modules: &["../fixtures/Constructs.asn1"],
        roots: &[],
        output: "tests/asn1/constructs",
        files: &["mod.rs", "constructs.rs"],
    },
    // Two names of one OID arc that Rust writes alike, `id-dsa-with-sha1` and `id-dsaWithSHA1`.
    Run {
        modules: &["PKIX1Algorithms88.asn1"],
        roots: &[],
        output: "tests/asn1/pkix_algorithms",
        files: &["mod.rs", "pkix1_algorithms88.rs"],
    },
    // DEFAULTs and values of SEQUENCE types, whose open types hold values of named types.
    Run {
        modules: &["PKCS-1.asn1"],
        roots: &[],
        output: "tests/asn1/pkcs1",
        files: &["mod.rs", "pkcs_1.rs"],
    },
    Run {
        modules: &["PKCS5v2-0.asn1"],
        roots: &[],
        output: "tests/asn1/pkcs5",
        files: &["mod.rs", "pkcs5v2_0.rs"],
    },
    // The DEFAULT of a BIT STRING's named bits; of RFC 5280's modules only what it uses.
    Run {
        modules: &[
            "PKIXAttributeCertificate.asn1",
            "PKIX1Explicit88.asn1",
            "PKIX1Implicit88.asn1",
        ],
        roots: &[
            "AttributeCertificate",
            "Targets",
            "IetfAttrSyntax",
            "SvceAuthInfo",
            "RoleSyntax",
            "Clearance",
            "AAControls",
            "ACClearAttrs",
            "ProxyInfo",
        ],
        output: "tests/asn1/attribute_certificate",
        files: &[
            "mod.rs",
            "pkix_attribute_certificate.rs",
            "pkix1_explicit88.rs",
            "pkix1_implicit88.rs",
        ],
    },
    // RFC 2986's requests over the X.500 modules it imports, of which only what it uses is here.
    Run {
        modules: &[
            "PKCS-10.asn1",
            "UsefulDefinitions.asn1",
            "InformationFramework.asn1",
            "AuthenticationFramework.asn1",
        ],
        roots: &[],
        output: "tests/asn1/pkcs10",
        files: &[
            "mod.rs",
            "pkcs_10.rs",
            "information_framework.rs",
            "useful_definitions.rs",
        ],
    },
];

/// The options that some runs give the tool besides their modules and types, by output directory.
/// CMS content comes in segments from signers that stream, which only an owned `OctetString`
/// reads.
const OPTIONS: [(&str, &[&str]); 1] = [("tests/asn1/cms", &["--owned-octet-strings"])];

fn repository(path: &str) -> PathBuf {
    Path::new(env!("CARGO_MANIFEST_DIR")).join(path)
}

/// `QD_UPDATE_GOLDEN=1` writes the tool's output over the committed files instead of comparing.
#[test]
fn committed_output_is_what_the_tool_writes() {
    for run in RUNS {
        let out = repository("target/asn1-modules-output").join(run.output.replace('/', "_"));
        let _ = std::fs::remove_dir_all(&out);
        let mut command = Command::new(env!("CARGO_BIN_EXE_quarn-asn1"));
        for module in run.modules {
            command.arg(repository(&format!("tests/asn1/modules/{module}")));
        }
        command.arg("-o").arg(&out);
        for root in run.roots {
            command.args(["--type", root]);
        }
        for (output, options) in OPTIONS {
            if output == run.output {
                command.args(options);
            }
        }
        let status = command.status().expect("run quarn-asn1");
        assert!(status.success(), "quarn-asn1 failed on {:?}", run.modules);
        let committed = repository(run.output);
        for name in run.files {
            let written = std::fs::read_to_string(out.join(name)).expect("written module");
            if std::env::var_os("QD_UPDATE_GOLDEN").is_some() {
                std::fs::create_dir_all(&committed).expect("output directory");
                std::fs::write(committed.join(name), &written)
                    .expect("update the committed module");
                continue;
            }
            let expected = std::fs::read_to_string(committed.join(name)).expect("committed module");
            assert!(
                written == expected,
                "{}/{name} differs from what quarn-asn1 writes (QD_UPDATE_GOLDEN=1 updates it)",
                run.output
            );
        }
    }
}

#[test]
fn generated_types_round_trip_certificates_as_the_hand_written_ones() {
    let mut seen = std::collections::BTreeSet::new();
    for (name, der) in files("cert-") {
        let generated: Certificate = round_trip(&name, &der);
        let hand_written: pkix::x509::Certificate = round_trip(&name, &der);
        let tbs = &generated.tbs_certificate;
        assert_eq!(
            tbs.serial_number.as_bytes(),
            hand_written.tbs_certificate.serial_number.as_bytes(),
            "{name}"
        );
        assert_eq!(
            tbs.version.to_der().unwrap(),
            hand_written.tbs_certificate.version.to_der().unwrap(),
            "{name}"
        );
        assert_eq!(
            tbs.extensions.is_some(),
            tbs.version == Version::V3,
            "{name}"
        );
        for extension in tbs.extensions.iter().flatten() {
            if extension_round_trips(&name, &extension.extn_id, extension.extn_value.as_bytes()) {
                seen.insert(extension.extn_id.to_string());
            }
        }
    }
    // The extensions that hold a `GeneralName`, which reaches the SET types through `ORAddress`.
    for id in [
        implicit::ID_CE_AUTHORITY_KEY_IDENTIFIER,
        implicit::ID_CE_SUBJECT_ALT_NAME,
    ] {
        assert!(seen.contains(&id.to_string()), "no certificate has {id}");
    }
}

/// The payloads of the extensions, by the OIDs the tool wrote as consts; whether `id` is one of
/// them.
fn extension_round_trips(name: &str, id: &ObjectIdentifier, der: &[u8]) -> bool {
    let name = format!("{name}: {id}");
    match *id {
        implicit::ID_CE_BASIC_CONSTRAINTS => {
            let _: BasicConstraints = round_trip(&name, der);
        }
        implicit::ID_CE_KEY_USAGE => {
            let _: KeyUsage = round_trip(&name, der);
        }
        implicit::ID_CE_EXT_KEY_USAGE => {
            let _: ExtKeyUsageSyntax = round_trip(&name, der);
        }
        implicit::ID_CE_CERTIFICATE_POLICIES => {
            let _: CertificatePolicies = round_trip(&name, der);
        }
        implicit::ID_CE_SUBJECT_KEY_IDENTIFIER => {
            {
                let _: SubjectKeyIdentifier = round_trip(&name, der);
            };
        }
        implicit::ID_CE_PRIVATE_KEY_USAGE_PERIOD => {
            {
                let _: PrivateKeyUsagePeriod = round_trip(&name, der);
            };
        }
        implicit::ID_CE_AUTHORITY_KEY_IDENTIFIER => {
            {
                let _: AuthorityKeyIdentifier = round_trip(&name, der);
            };
        }
        implicit::ID_CE_SUBJECT_ALT_NAME => {
            let _: SubjectAltName = round_trip(&name, der);
        }
        implicit::ID_CE_ISSUER_ALT_NAME => {
            let _: IssuerAltName = round_trip(&name, der);
        }
        implicit::ID_CE_NAME_CONSTRAINTS => {
            let _: NameConstraints = round_trip(&name, der);
        }
        implicit::ID_CE_C_RL_DISTRIBUTION_POINTS => {
            {
                let _: CrlDistributionPoints = round_trip(&name, der);
            };
        }
        implicit::ID_PE_AUTHORITY_INFO_ACCESS => {
            {
                let _: AuthorityInfoAccessSyntax = round_trip(&name, der);
            };
        }
        _ => return false,
    }
    true
}

#[test]
fn generated_types_round_trip_crls() {
    for (name, der) in files("crl-") {
        let list: CertificateList = round_trip(&name, &der);
        let hand_written = pkix::crl::CertificateList::from_der(&der).unwrap();
        assert_eq!(
            list.tbs_cert_list
                .revoked_certificates
                .as_ref()
                .map_or(0, Vec::len),
            hand_written
                .tbs_cert_list
                .revoked_certificates
                .as_ref()
                .map_or(0, Vec::len),
            "{name}"
        );
        assert_eq!(list.to_der().unwrap(), der, "{name}");
    }
}

/// The pyasn1 samples of `tests/protocols.rs`, through the generated and the hand-written types.
#[test]
fn generated_ldap_types_round_trip_the_pyasn1_samples() {
    let mut samples: Vec<String> = std::fs::read_dir(repository("tests/data/protocols"))
        .expect("samples")
        .map(|entry| {
            entry
                .expect("sample")
                .file_name()
                .into_string()
                .expect("UTF-8")
        })
        .filter(|name| name.starts_with("ldap-") && name.ends_with(".der"))
        .collect();
    samples.sort();
    assert!(!samples.is_empty());
    for name in samples {
        let der = data_file(&format!("protocols/{name}"));
        let generated: generated_ldap::eldapv3::LdapMessage = round_trip(&name, &der);
        let hand_written: ldap::LdapMessage = round_trip(&name, &der);
        assert_eq!(generated.message_id, hand_written.message_id, "{name}");
    }
}

/// The pyasn1 Kerberos samples of `tests/protocols.rs`, through the generated and the hand-written
/// types.
#[test]
fn generated_kerberos_types_round_trip_the_pyasn1_samples() {
    use generated_kerberos::kerberos_v5_spec2::{AsReq, TgsReq, Ticket};
    let as_req = data_file("protocols/kerberos-as-req.der");
    let generated: AsReq = round_trip("kerberos-as-req.der", &as_req);
    let hand_written: kerberos::AsReq = round_trip("kerberos-as-req.der", &as_req);
    assert_eq!(generated.req_body.nonce, hand_written.req_body.nonce);
    let tgs_req = data_file("protocols/kerberos-tgs-req.der");
    let generated: TgsReq = round_trip("kerberos-tgs-req.der", &tgs_req);
    let hand_written: kerberos::TgsReq = round_trip("kerberos-tgs-req.der", &tgs_req);
    assert_eq!(generated.req_body.nonce, hand_written.req_body.nonce);
    let ticket = data_file("protocols/kerberos-ticket.der");
    let generated: Ticket = round_trip("kerberos-ticket.der", &ticket);
    let hand_written: kerberos::Ticket = round_trip("kerberos-ticket.der", &ticket);
    assert_eq!(generated.realm.as_str(), hand_written.realm.as_str());
}

/// An extensible CHOICE keeps an alternative of a later version as it came: an operation
/// `[APPLICATION 30]` that RFC 4511 does not list, in a message that a later control follows.
#[test]
fn generated_extensible_choice_keeps_an_unlisted_alternative() {
    use generated_ldap::eldapv3::{LdapMessage, LdapMessageProtocolOp};
    let der = [
        0x30, 0x0e, 0x02, 0x01, 0x07, 0x5e, 0x01, b'x', 0xa0, 0x06, 0x30, 0x04, 0x04, 0x02, b'1',
        b'2',
    ];
    let message: LdapMessage = round_trip("unlisted operation", &der);
    let LdapMessageProtocolOp::Other(operation) = &message.protocol_op else {
        panic!("{:?} is a listed operation", message.protocol_op);
    };
    assert_eq!(operation.to_der().unwrap(), [0x5e, 0x01, b'x']);
    assert_eq!(message.controls.map(|controls| controls.len()), Some(1));
}

/// PKCS#8 keys by openssl; the module's `AlgorithmIdentifier{}` is written with its parameters as
/// an open type.
#[test]
fn generated_pkcs8_types_round_trip_the_keys() {
    for (name, der) in files("key-") {
        let generated: generated_pkcs8::pkcs_8::PrivateKeyInfo = round_trip(&name, &der);
        let hand_written: pkix::pkcs::OneAsymmetricKey = round_trip(&name, &der);
        assert_eq!(
            generated.private_key_algorithm.algorithm, hand_written.private_key_algorithm.algorithm,
            "{name}"
        );
        assert_eq!(
            generated.private_key.as_bytes(),
            hand_written.private_key.as_bytes(),
            "{name}"
        );
    }
}

/// The pyasn1 Kerberos samples that the test above leaves out, each through the generated type and
/// the hand-written one of the same name.
#[test]
fn generated_kerberos_types_round_trip_the_other_pyasn1_samples() {
    use generated_kerberos::kerberos_v5_spec2 as generated;
    type Check = fn(&str, &[u8]);
    let samples: [(&str, Check); 13] = [
        ("kerberos-ad-and-or.der", |name, der| {
            agree::<generated::AdAndOr<'_>, kerberos::AdAndOr<'_>>(name, der);
        }),
        ("kerberos-ad-kdc-issued.der", |name, der| {
            agree::<generated::AdKdcIssued<'_>, kerberos::AdKdcIssued<'_>>(name, der);
        }),
        ("kerberos-authenticator.der", |name, der| {
            agree::<generated::Authenticator<'_>, kerberos::Authenticator<'_>>(name, der);
        }),
        ("kerberos-enc-ap-rep-part.der", |name, der| {
            agree::<generated::EncApRepPart<'_>, kerberos::EncApRepPart<'_>>(name, der);
        }),
        ("kerberos-enc-as-rep-part.der", |name, der| {
            agree::<generated::EncAsRepPart<'_>, kerberos::EncAsRepPart<'_>>(name, der);
        }),
        ("kerberos-enc-krb-cred-part.der", |name, der| {
            agree::<generated::EncKrbCredPart<'_>, kerberos::EncKrbCredPart<'_>>(name, der);
        }),
        ("kerberos-enc-krb-priv-part.der", |name, der| {
            agree::<generated::EncKrbPrivPart<'_>, kerberos::EncKrbPrivPart<'_>>(name, der);
        }),
        ("kerberos-enc-ticket-part.der", |name, der| {
            agree::<generated::EncTicketPart<'_>, kerberos::EncTicketPart<'_>>(name, der);
        }),
        ("kerberos-etype-info.der", |name, der| {
            agree::<generated::EtypeInfo<'_>, kerberos::EtypeInfo<'_>>(name, der);
        }),
        ("kerberos-krb-cred.der", |name, der| {
            agree::<generated::KrbCred<'_>, kerberos::KrbCred<'_>>(name, der);
        }),
        ("kerberos-krb-safe.der", |name, der| {
            agree::<generated::KrbSafe<'_>, kerberos::KrbSafe<'_>>(name, der);
        }),
        ("kerberos-pa-enc-ts-enc.der", |name, der| {
            let (generated, hand_written) =
                agree::<generated::PaEncTsEnc, kerberos::PaEncTsEnc>(name, der);
            assert_eq!(generated.pausec, hand_written.pausec, "{name}");
        }),
        ("kerberos-typed-data.der", |name, der| {
            agree::<generated::TypedData<'_>, kerberos::TypedData<'_>>(name, der);
        }),
    ];
    for (name, check) in samples {
        check(name, &data_file(&format!("protocols/{name}")));
    }
}

/// Both types decode `der` and re-encode it byte for byte, so they agree on every octet of it.
fn agree<'a, G: Decode<'a> + Encode, H: Decode<'a> + Encode>(name: &str, der: &'a [u8]) -> (G, H) {
    (round_trip(name, der), round_trip(name, der))
}

/// The pyasn1 SNMPv2c messages: RFC 1157's message, which SNMPv2c keeps, holds SNMPv2's PDUs as an
/// open type; through both, the same values as the hand-written message, which holds them typed.
#[test]
fn generated_snmp_types_round_trip_the_pyasn1_samples() {
    use generated_snmp::{rfc1157_snmp, snmpv2_pdu};
    for name in [
        "snmp-get-bulk-request.der",
        "snmp-get-request.der",
        "snmp-response.der",
        "snmp-set-request.der",
    ] {
        let der = data_file(&format!("protocols/{name}"));
        let (generated, hand_written) =
            agree::<rfc1157_snmp::Message<'_>, snmp::Message<'_>>(name, &der);
        assert_eq!(
            generated.version,
            rfc1157_snmp::MessageVersion::Other(1),
            "{name}"
        );
        let data = generated.data.to_der().unwrap();
        assert_eq!(data, hand_written.data.to_der().unwrap(), "{name}");
        let pdus: snmpv2_pdu::Pdus<'_> = round_trip(name, &data);
        let request_id = match pdus {
            snmpv2_pdu::Pdus::GetBulkRequest(bulk) => bulk.request_id,
            snmpv2_pdu::Pdus::GetRequest(pdu) => pdu.request_id,
            snmpv2_pdu::Pdus::Response(pdu) => pdu.request_id,
            snmpv2_pdu::Pdus::SetRequest(pdu) => pdu.request_id,
            other => panic!("{name}: {other:?}"),
        };
        let hand_written_id = match hand_written.data {
            snmp::Pdus::GetBulkRequest(bulk) => bulk.request_id,
            snmp::Pdus::GetRequest(pdu)
            | snmp::Pdus::Response(pdu)
            | snmp::Pdus::SetRequest(pdu) => pdu.request_id,
            other => panic!("{name}: {other:?}"),
        };
        assert_eq!(request_id, hand_written_id, "{name}");
    }
}

/// pyasn1's SETs that hold an untagged CHOICE, which DER places by the alternative it holds.
#[test]
fn generated_set_places_an_untagged_choice_by_its_alternative() {
    use generated_constructs::constructs::{Contact, Reach};
    for (name, phone) in [("contact-email.der", false), ("contact-phone.der", true)] {
        let der = data_file(&format!("sets/{name}"));
        let contact: Contact = round_trip(name, &der);
        assert_eq!(matches!(contact.reach, Reach::Phone(_)), phone, "{name}");
    }
}

/// The samples of single types, as pyasn1 and openssl write them: through the generated type, and
/// through the hand-written one where there is one, each reads and writes the file byte for byte.
#[test]
fn generated_types_round_trip_the_samples_of_single_types() {
    use generated::pkix1_explicit88::{AttributeTypeAndValue, PdsParameter, PersonalName};
    use generated_constructs::constructs::{Extended, Mixed};
    use generated_ldap::eldapv3::LdapResultResultCode;
    let cases: [(&str, fn(&str, &[u8])); 7] = [
        ("sets/personal-name.der", |name, der| {
            round_trip::<PersonalName>(name, der);
        }),
        ("sets/personal-name-surname-only.der", |name, der| {
            round_trip::<PersonalName>(name, der);
        }),
        ("sets/pds-parameter.der", |name, der| {
            round_trip::<PdsParameter>(name, der);
        }),
        ("sets/mixed-classes.der", |name, der| {
            round_trip::<Mixed>(name, der);
        }),
        ("unknown_values/ldap-result-code-76.der", |name, der| {
            let (generated, hand_written) =
                agree::<LdapResultResultCode, ldap::ResultCode>(name, der);
            assert_eq!(generated, LdapResultResultCode::Unlisted(76), "{name}");
            assert_eq!(hand_written, ldap::ResultCode::Unlisted(76), "{name}");
        }),
        // RFC 5280 lists the reasons with no extension marker: the generated type refuses a later
        // one, which the hand-written type keeps.
        ("unknown_values/crl-reason-11.der", |name, der| {
            let err = implicit::CrlReason::from_der(der).unwrap_err();
            assert_eq!(
                err.to_string(),
                "byte 2: ENUMERATED value 11 is not a variant of CrlReason",
                "{name}"
            );
            let hand_written: pkix::crl::CrlReason = round_trip(name, der);
            assert_eq!(hand_written, pkix::crl::CrlReason::Other(11), "{name}");
        }),
        ("unknown_values/extended-sequence.der", |name, der| {
            let extended: Extended = round_trip(name, der);
            let tags: Vec<Tag> = extended.extensions.iter().map(Any::tag).collect();
            let context_5 = Tag::ContextSpecific {
                constructed: false,
                number: TagNumber::N5,
            };
            assert_eq!(tags, [Tag::Boolean, context_5], "{name}");
        }),
    ];
    for (path, check) in cases {
        check(path, &data_file(path));
    }
    // Values of universal types that the runtime has no type for, each an attribute's value.
    for value in [
        "object-descriptor",
        "external",
        "time",
        "date",
        "universal-40",
    ] {
        let path = format!("unknown_values/attribute-{value}.der");
        agree::<AttributeTypeAndValue, pkix::name::AttributeTypeAndValue>(&path, &data_file(&path));
    }
}

/// openssl's SEQUENCE of universal tags: `[UNIVERSAL 12] IMPLICIT` over an OCTET STRING reads and
/// writes a UTF8String's bytes, `[UNIVERSAL 16] EXPLICIT` a SEQUENCE around the INTEGER.
#[test]
fn generated_universal_tags_round_trip_openssls_encoding() {
    use generated_constructs::constructs::Label;
    let der = data_file("constructs/universal-tags.der");
    let label: Label = round_trip("universal-tags.der", &der);
    assert_eq!(label.text.as_bytes(), "café".as_bytes());
    assert_eq!(label.wrapped.as_bytes(), [5]);
    assert_eq!(
        label.legacy.map(|legacy| legacy.as_bytes()),
        Some(&[0, b'H', 0, b'i'][..])
    );
}

/// The fenced block after the first line of the README that begins with `fence`.
fn readme_block(readme: &str, fence: &str) -> String {
    let start = readme.find(fence).expect("the README's block") + fence.len();
    let body = &readme[start..];
    body[..body.find("\n```").expect("the block's end") + 1]
        .trim_start_matches('\n')
        .to_owned()
}

/// The README's module-compiler section shows what the tool writes: the Rust lines of its
/// example module, and the error of its broken one, as the tool prints them.
#[test]
fn the_readme_shows_what_the_tool_writes() {
    let readme = std::fs::read_to_string(repository("README.md")).expect("README");
    let dir = repository("target/asn1-modules-output/readme");
    let _ = std::fs::remove_dir_all(&dir);
    std::fs::create_dir_all(&dir).expect("output directory");
    std::fs::write(dir.join("Example.asn"), readme_block(&readme, "```asn1")).expect("module");
    let status = Command::new(env!("CARGO_BIN_EXE_quarn-asn1"))
        .arg(dir.join("Example.asn"))
        .arg("-o")
        .arg(&dir)
        .status()
        .expect("run quarn-asn1");
    assert!(status.success());
    let written = std::fs::read_to_string(dir.join("example.rs")).expect("written module");
    let shown = readme_block(&readme, "after the `use` lines:\n\n```rust");
    assert!(
        written.contains(&shown),
        "the README shows\n{shown}\nwhere quarn-asn1 writes\n{written}"
    );

    let error = readme_block(&readme, "(exit status 1):\n\n```text");
    let line = error.lines().nth(3).expect("the source line");
    let source = line.split_once(" | ").expect("the line's text").1;
    std::fs::write(
        dir.join("Broken.asn"),
        format!("Broken DEFINITIONS ::= BEGIN\n{source}\nEND\n"),
    )
    .expect("module");
    let output = Command::new(env!("CARGO_BIN_EXE_quarn-asn1"))
        .arg("Broken.asn")
        .current_dir(&dir)
        .output()
        .expect("run quarn-asn1");
    assert_eq!(output.status.code(), Some(1));
    assert_eq!(String::from_utf8_lossy(&output.stderr), error);
}

/// pyasn1's encoding of a later version of an extensible SET, which adds a component on each side
/// of a listed one: both are kept and written back in place.
#[test]
fn generated_extensible_set_keeps_a_later_versions_components() {
    use generated_constructs::constructs::Versioned;
    let der = data_file("sets/versioned-later.der");
    let versioned: Versioned = round_trip("versioned-later.der", &der);
    assert_eq!((versioned.id, versioned.name.as_str()), (7, "v"));
    assert_eq!(versioned.extensions.len(), 2);
}
