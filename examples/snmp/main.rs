//! Decodes an SNMPv2c message (RFC 1157, RFC 3416) with types made by the derives alone and prints
//! its variable bindings with their APPLICATION-tagged types.
//!
//! ```text
//! cargo run --example snmp                  # the embedded sample, a response made by pyasn1
//! cargo run --example snmp -- message.der   # one SNMPv2c message, such as a UDP payload
//! ```

#[path = "../protocols/driver.rs"]
mod driver;
#[path = "../protocols/snmp.rs"]
mod snmp;

use std::fmt::Write as _;
use std::process::ExitCode;

use quarn::{Decode, Encode};

use snmp::{
    ApplicationSyntax, Message, ObjectSyntax, Pdu, Pdus, SimpleSyntax, VarBind, VarBindValue,
};

const SAMPLE: &[u8] = include_bytes!("../../tests/data/protocols/snmp-response.der");

fn value(value: &VarBindValue<'_>) -> String {
    match value {
        VarBindValue::Value(ObjectSyntax::Simple(simple)) => match simple {
            SimpleSyntax::IntegerValue(n) => format!("INTEGER {n}"),
            SimpleSyntax::StringValue(s) => {
                format!("OCTET STRING {:?}", String::from_utf8_lossy(s.as_bytes()))
            }
            SimpleSyntax::ObjectIdValue(oid) => format!("OBJECT IDENTIFIER {oid}"),
        },
        VarBindValue::Value(ObjectSyntax::ApplicationWide(application)) => match application {
            ApplicationSyntax::IpAddressValue(a) => {
                let parts: Vec<String> = a.as_bytes().iter().map(u8::to_string).collect();
                format!("IpAddress {}", parts.join("."))
            }
            ApplicationSyntax::CounterValue(n) => format!("Counter32 {n}"),
            ApplicationSyntax::TimeticksValue(n) => format!("TimeTicks {n} ({} s)", n / 100),
            ApplicationSyntax::ArbitraryValue(o) => format!("Opaque, {} bytes", o.as_bytes().len()),
            ApplicationSyntax::BigCounterValue(n) => format!("Counter64 {n}"),
            ApplicationSyntax::UnsignedIntegerValue(n) => format!("Unsigned32 {n}"),
        },
        VarBindValue::UnSpecified(_) => "unSpecified".to_owned(),
        VarBindValue::NoSuchObject(_) => "noSuchObject".to_owned(),
        VarBindValue::NoSuchInstance(_) => "noSuchInstance".to_owned(),
        VarBindValue::EndOfMibView(_) => "endOfMibView".to_owned(),
    }
}

/// What a PDU carries beside its bindings: the request it answers, or a v1 trap's sender.
fn request<'p, 'a>(
    kind: &'static str,
    pdu: &'p Pdu<'a>,
) -> (&'static str, String, &'p [VarBind<'a>]) {
    (
        kind,
        format!("request {}", pdu.request_id),
        &pdu.variable_bindings,
    )
}

fn describe(der: &[u8]) -> quarn::Result<(String, Vec<u8>)> {
    let message = Message::from_der(der)?;
    let (kind, what, bindings) = match &message.data {
        Pdus::GetRequest(pdu) => request("get-request", pdu),
        Pdus::GetNextRequest(pdu) => request("get-next-request", pdu),
        Pdus::Response(pdu) => request("response", pdu),
        Pdus::SetRequest(pdu) => request("set-request", pdu),
        Pdus::Trap(trap) => (
            "trap",
            format!("enterprise {}, {:?}", trap.enterprise, trap.generic_trap),
            &trap.variable_bindings[..],
        ),
        Pdus::GetBulkRequest(bulk) => (
            "get-bulk-request",
            format!("request {}", bulk.request_id),
            &bulk.variable_bindings[..],
        ),
        Pdus::InformRequest(pdu) => request("inform-request", pdu),
        Pdus::SnmpV2Trap(pdu) => request("snmpV2-trap", pdu),
        Pdus::Report(pdu) => request("report", pdu),
    };
    let version = match message.version {
        0 => "SNMPv1",
        _ => "SNMPv2c",
    };
    let mut report = format!(
        "{version} {kind}, community {:?}, {what}",
        String::from_utf8_lossy(message.community.as_bytes())
    );
    for binding in bindings {
        let _ = write!(report, "\n  {} = {}", binding.name, value(&binding.value));
    }
    Ok((report, message.to_der()?))
}

fn main() -> ExitCode {
    driver::main(
        "snmp",
        "an SNMPv1 or SNMPv2c message",
        ("snmp-response.der", SAMPLE),
        describe,
    )
}
